// @vitest-environment jsdom
// The annotated reading over a fixture release: block kinds, joins, citations with their preview,
// abbreviations, translation quotations, and the plain text under a notice when annotations fail.
import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { memoryStore } from "../../content/testStore";
import { createTranslationLabelLoader, LABELS_RELEASE_ID } from "../commentaries/translationLabels";
import { annotationFor, referenceFixture, sha256, sourceDigest } from "../fixtures/referenceFixture";
import { AnnotatedReading, READING_TEXTS } from "./AnnotatedReading";
import { PREVIEW_TEXTS } from "./citationPreview";
import { createReferenceRelease, REFERENCE_MESSAGES } from "./referenceRelease";
import type { ReadingServices } from "./readingServices";

afterEach(cleanup);

const PARAGRAPHS = [
  "1. Family:",
  "Aaron was the son of Amram (Ex 6:20), as the AV has it; compare Nu 22-24 and Moses.",
  "Name. The run-in body.",
  "A paragraph that continues",
  "in the next one.",
  "J. Smith",
  "3, 4) A translated verse (Ro 6:3).",
];
const cite = (paragraph: number, text: string, ref: { start: string; end: string } | null) => {
  const start = PARAGRAPHS[paragraph]!.indexOf(text);
  return { paragraph, start, end: start + text.length, text, sourceRef: `source ${text}`, ref };
};
const ANNOTATIONS = annotationFor(PARAGRAPHS, {
  blocks: [
    { paragraph: 0, kind: "heading", heading: "1. Family:", headingEnd: 10, level: 2 },
    { paragraph: 1, kind: "para" },
    { paragraph: 2, kind: "run-in", heading: "Name", headingEnd: 4, level: 2 },
    { paragraph: 3, kind: "para" },
    { paragraph: 4, kind: "para" },
    { paragraph: 5, kind: "signature", byline: "John Smith" },
    { paragraph: 6, kind: "translation" },
  ],
  citations: [
    cite(1, "Ex 6:20", { start: "EXO.6.20", end: "EXO.6.20" }),
    cite(1, "Nu 22-24", null),
    cite(6, "Ro 6:3", { start: "ROM.6.3", end: "ROM.6.4" }),
  ],
  see: [{ paragraph: 1, start: PARAGRAPHS[1]!.indexOf("Moses"), end: PARAGRAPHS[1]!.indexOf("Moses") + 5, text: "Moses", work: "isbe", id: "v3-moses" }],
  joins: [3],
});

function services(documents: Record<string, unknown>, verseText: ReadingServices["bsbVerseText"] = async () => "In the beginning.") {
  const labels = JSON.stringify({ sourceSha256: sourceDigest(PARAGRAPHS), translations: [6] });
  const labelPath = `/library/${LABELS_RELEASE_ID}/ROM.6.json`;
  const fixture = referenceFixture(documents, { extraDigests: { [labelPath]: sha256(labels) } });
  const store = memoryStore({ ...fixture.files, [labelPath]: labels });
  return {
    release: createReferenceRelease({ fetch: store.fetch, profile: fixture.profile }),
    translationLabels: createTranslationLabelLoader({ fetch: store.fetch, profile: fixture.profile }),
    bsbVerseText: verseText,
  };
}

function renderReading(path: string, given: ReadingServices, digest = sourceDigest(PARAGRAPHS)) {
  return render(<AnnotatedReading paragraphs={PARAGRAPHS} annotationPath={path} sourceSha256={digest} idPrefix="t" services={given} />);
}

describe("the annotated reading", () => {
  it("draws every block kind with its id", async () => {
    const { container } = renderReading("articles/isbe/v1-test.json", services({ "articles/isbe/v1-test.json": ANNOTATIONS, "abbreviations.json": { AV: "Authorized Version" } }));
    await screen.findByRole("heading", { name: "1. Family:" });
    expect(container.querySelector("h2#t-p-2")!.textContent).toBe("Name.");
    expect(container.querySelector("#t-p-2 + p")!.textContent).toBe(" The run-in body.");
    expect(container.querySelector("p#t-p-3")!.textContent).toBe("A paragraph that continues in the next one.");
    expect(container.querySelector("p#t-p-3 > span#t-p-4")).not.toBeNull();
    expect(container.querySelector("p#t-p-4")).toBeNull();
    expect(container.querySelector("#t-p-5")!.textContent).toBe("By John Smith (J. Smith)");
    await waitFor(() => expect(container.querySelector("abbr")?.getAttribute("title")).toBe("Authorized Version"));
    expect(screen.getByRole("link", { name: "Moses" }).getAttribute("href")).toBe("/library?view=encyclopedias&work=isbe&entry=v3-moses");
    expect(screen.getByText("Nu 22-24").getAttribute("title")).toBe("Source reference source Nu 22-24; no verified correspondence to the reader registry.");
    expect(screen.queryByText(READING_TEXTS.contents)).toBeNull();
  });

  it("links a verified citation and previews its opening verse", async () => {
    renderReading("articles/isbe/v1-test.json", services({ "articles/isbe/v1-test.json": ANNOTATIONS }));
    const link = await screen.findByRole("link", { name: "Ex 6:20" });
    expect(link.getAttribute("href")).toBe("/read/EXO/6?translation=BSB&passage=EXO.6.20");
    act(() => link.focus());
    expect(screen.getByRole("tooltip").textContent).toContain("BSB · Exodus 6:20");
    expect(screen.getByText(PREVIEW_TEXTS.loading)).toBeTruthy();
    await screen.findByText("In the beginning.");
    expect(screen.queryByText(PREVIEW_TEXTS.openingVerse)).toBeNull();
    const escape = fireEvent.keyDown(link, { key: "Escape" });
    expect(escape).toBe(false);
    expect(screen.queryByRole("tooltip")).toBeNull();
  });

  it.each([
    ["empty text", async (): Promise<string> => "", PREVIEW_TEXTS.empty],
    ["a failed load", async (): Promise<string> => Promise.reject(new Error("x")), PREVIEW_TEXTS.failed],
  ])("previews %s with its sentence", async (_case, verseText, sentence) => {
    renderReading("articles/isbe/v1-test.json", services({ "articles/isbe/v1-test.json": ANNOTATIONS }, verseText));
    fireEvent.pointerEnter(await screen.findByRole("link", { name: "Ex 6:20" }));
    await screen.findByText(sentence);
  });

  it("quotes a labelled Lenski paragraph with its verse marker apart", async () => {
    const { container } = renderReading("lenski/ROM.6.json", services({ "lenski/ROM.6.json": ANNOTATIONS }));
    const quotation = await screen.findByRole("blockquote", { name: READING_TEXTS.translation });
    expect(quotation.id).toBe("t-p-6");
    expect(quotation.querySelector(".verse-marker")!.textContent).toBe("3, 4) ");
    const link = screen.getByRole("link", { name: "Ro 6:3" });
    act(() => link.focus());
    await screen.findByText(PREVIEW_TEXTS.openingVerse);
    expect(container.querySelector("abbr")).toBeNull();
  });

  it.each([
    ["annotations of another text", { "articles/isbe/v1-test.json": annotationFor(["other"]) }, REFERENCE_MESSAGES.otherSource],
    ["no annotation file", {}, REFERENCE_MESSAGES.unavailable],
  ])("shows %s as plain paragraphs under a notice", async (_case, documents, message) => {
    const { container } = renderReading("articles/isbe/v1-test.json", services(documents));
    await screen.findByText(`${message} ${READING_TEXTS.preserved}`);
    expect(container.querySelectorAll("p[id^='t-p-']")).toHaveLength(PARAGRAPHS.length);
    expect(screen.queryByRole("link")).toBeNull();
  });

  it("lists three headings under On this page", async () => {
    const blocks = PARAGRAPHS.map((_, paragraph) => ({ paragraph, kind: paragraph < 3 ? "heading" : "para" }));
    renderReading("articles/isbe/v1-test.json", services({ "articles/isbe/v1-test.json": { ...ANNOTATIONS, blocks } }));
    const nav = await screen.findByRole("navigation", { name: READING_TEXTS.contentsLabel, hidden: true });
    expect([...nav.querySelectorAll("a")].map((link) => link.getAttribute("href"))).toEqual(["#t-p-0", "#t-p-1", "#t-p-2"]);
  });
});
