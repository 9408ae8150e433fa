// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { memoryStore } from "../../content/testStore";
import { AppContextProvider, createAppContext, useAppContext } from "../../shell/appContext";
import { StudyProvider } from "./StudyProvider";
import type { StudyRelease } from "./studyReleases";
import { StudyLinkByAddress } from "./WordStudyLink";

const SHA = "a".repeat(64);
const entry = (slug: string) => ({ slug, title: `Title ${slug}`, subtitle: "Sub", author: "Tavelin", url: `https://site.test/${slug}/`, contentSha256: SHA, snapshotDate: "2026-11-07" });
const index = (releaseId: string, slugs: string[]) => JSON.stringify({ schemaVersion: 2, releaseId, articles: slugs.map(entry) });
const articleFile = (releaseId: string, slug: string) => JSON.stringify({ schemaVersion: 2, releaseId, article: { ...entry(slug), markdown: `# Text of ${slug}` } });

beforeAll(() => {
  HTMLDialogElement.prototype.showModal ??= function (this: HTMLDialogElement) {
    this.setAttribute("open", "");
  };
});
afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
});

function StudyLinks() {
  const { WordStudyLink } = useAppContext();
  return (
    <>
      {WordStudyLink && <WordStudyLink href="https://site.test/logos/">Logos</WordStudyLink>}
      <StudyLinkByAddress url="https://site.test/hesed/">Hesed</StudyLinkByAddress>
    </>
  );
}

function show(releases: StudyRelease[], files: Record<string, string>) {
  vi.stubGlobal("fetch", memoryStore(files).fetch);
  render(
    <AppContextProvider value={createAppContext(true)}>
      <StudyProvider releases={releases}>
        <StudyLinks />
      </StudyProvider>
    </AppContextProvider>,
  );
}

describe("the study provider", () => {
  it("an index one article short sets the unavailable alert; links go to the website", async () => {
    show(
      [
        { releaseId: "qv-greek-a", language: "Greek", count: 2 },
        { releaseId: "qv-hebrew-a", language: "Hebrew", count: 1 },
      ],
      { "/qv/qv-greek-a/index.json": index("qv-greek-a", ["logos"]), "/qv/qv-hebrew-a/index.json": index("qv-hebrew-a", ["hesed"]) },
    );
    expect((await screen.findByRole("alert")).textContent).toBe(
      "The Calvenor article collection could not be loaded. Restart the application to try again. You can still open the website links.",
    );
    expect(screen.getByRole("link", { name: "Read Tavelin’s word study: Logos ↗" }).getAttribute("href")).toBe("https://site.test/logos/");
    expect(screen.getByRole("button", { name: "Hesed" })).toBeTruthy();
  });

  it("links wait for the indexes, then open the article with their return labels", async () => {
    show(
      [
        { releaseId: "qv-greek-b", language: "Greek", count: 1 },
        { releaseId: "qv-hebrew-b", language: "Hebrew", count: 1 },
      ],
      {
        "/qv/qv-greek-b/index.json": index("qv-greek-b", ["logos"]),
        "/qv/qv-hebrew-b/index.json": index("qv-hebrew-b", ["hesed"]),
        "/qv/qv-greek-b/articles/logos.json": articleFile("qv-greek-b", "logos"),
        "/qv/qv-hebrew-b/articles/hesed.json": articleFile("qv-hebrew-b", "hesed"),
      },
    );
    expect(screen.getAllByRole("button", { name: "Loading study…" }).every((button) => (button as HTMLButtonElement).disabled)).toBe(true);
    const hesed = await screen.findByRole("button", { name: "Hesed" });
    fireEvent.click(hesed);
    expect((await screen.findByRole("heading", { name: "Text of hesed" })).textContent).toBe("Text of hesed");
    expect(screen.getByText("Scripture quotations use the Berean Standard Bible (BSB).", { exact: false })).toBeTruthy();
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "Return to Hebrew" })));
    fireEvent.click(screen.getByRole("button", { name: "Read Tavelin’s word study: Logos" }));
    await screen.findByRole("heading", { name: "Text of logos" });
    expect(screen.getByRole("button", { name: "Return to Greek" })).toBeTruthy();
    expect(screen.getByText("Calvenor commentary · Available offline")).toBeTruthy();
    expect(screen.queryByRole("alert")).toBeNull();
  });
});
