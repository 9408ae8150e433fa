// @vitest-environment jsdom
import { cleanup, render } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import type { ReleaseProfile } from "../content/releaseProfile";
import { COVERAGE } from "../greek/fixtures/analysisFixtures";
import { AppContextProvider, createAppContext } from "../shell/appContext";
import { EDITIONS } from "./catalog";
import { NOT_INSTALLED_EDITION, SourcesPage } from "./SourcesPage";

const emptyProfile: ReleaseProfile = { tree: "partial", releases: [], files: [], scripture: {}, digests: {}, counts: {} };
const sampleLike: ReleaseProfile = {
  ...emptyProfile,
  releases: ["corpus/bsb-2026-09-05-m2-v1", "corpus/bsb-ot-2026-10-07-v1", "analysis/nestle-analysis-1.3-m3-v1", "commentaries/kd-2026-10-08-v1"],
  greekAnalysis: {
    "nestle-analysis-1.3-m3-v1": {
      chapters: { JHN: 21 },
      coverage: { ...COVERAGE, matchedVerses: 7940, tokens: 137694 },
      glossSource: "berean",
    },
  },
};

function draw(profile: ReleaseProfile, offline = true) {
  return render(
    <AppContextProvider value={createAppContext(offline)}>
      <SourcesPage profile={profile} />
    </AppContextProvider>,
  ).container;
}

const links = (container: HTMLElement) =>
  Object.fromEntries([...container.querySelectorAll("a")].map((a) => [a.textContent, a.getAttribute("href")]));

afterEach(cleanup);

describe("SourcesPage", () => {
  it("draws the fixed headings and the seven editions in catalog order", () => {
    const container = draw(sampleLike);
    expect(container.querySelector(".eyebrow")?.textContent).toBe("SOURCES & EDITIONS");
    expect(container.querySelector("h1")?.textContent).toBe("Read with a known source.");
    const headings = [...container.querySelectorAll("h2")].map((h) => h.textContent);
    expect(headings).toEqual([
      "Historical encyclopedias",
      "Keil & Delitzsch commentary",
      "Lenski commentary",
      "NT/OT connections",
      "Hebrew contextual glosses · SILHA",
      "Hebrew dictionaries",
      "Hebrew and Latin editions",
      "LXX2012 · English Septuagint",
      ...EDITIONS.map((edition) => edition.name),
      "Old Testament English sources",
      "About this environment",
      "Greek word analysis",
      "Septuagint study",
      "Greek definitions and word studies",
      "Project status",
    ]);
    expect([...container.querySelectorAll(".edition-sources h3")].map((h) => h.textContent)).toEqual(["BSB", "BLB — publisher draft", "MSB", "YLT"]);
  });

  it("describes an edition with its group, language, release and layers", () => {
    const section = draw(sampleLike).querySelector("#edition-MSB");
    expect(section?.querySelector(".edition-group")?.textContent).toBe("Byzantine Majority · English");
    expect([...(section?.querySelectorAll("dt, dd") ?? [])].map((node) => node.textContent).slice(0, 4)).toEqual([
      "Edition and source release",
      "Official MSB TXT snapshot 2026-09-05 with publisher repository USJ v5.9 structure and notes.",
      "Local release",
      "msb-2026-09-05-m2-v2",
    ]);
    expect(section?.textContent).toContain("NT Scripture; paragraphs and poetry; publisher headings; publisher notes");
  });

  it("links only the packaged manifests and figures, and says which editions are not installed", () => {
    const container = draw(sampleLike);
    const byLabel = links(container);
    expect(byLabel["K&D source manifest"]).toBe("/commentaries/kd-2026-10-08-v1/manifest.json");
    expect(byLabel["Analysis sources, rights, checksums and coverage"]).toBe("/analysis/nestle-analysis-1.3-m3-v1/manifest.json");
    expect(byLabel["OT source manifest"]).toBe("/corpus/bsb-ot-2026-10-07-v1/manifest.json");
    expect(byLabel["Lenski source manifest"]).toBeUndefined();
    expect(container.querySelector(".analysis-figures")?.textContent).toBe("7,940 matched verses · 137,694 analysed words");
    const manifests = [...container.querySelectorAll(".edition-source a")].filter((a) => a.textContent === "Manifest and checksums");
    expect(manifests.map((a) => a.getAttribute("href"))).toEqual(["/corpus/bsb-2026-09-05-m2-v1/manifest.json"]);
    expect(container.querySelector("#edition-BLB")?.textContent).toContain(NOT_INSTALLED_EDITION);
    expect(container.querySelector("#edition-BSB")?.textContent).not.toContain(NOT_INSTALLED_EDITION);
    expect(draw(emptyProfile).querySelector(".analysis-figures")).toBeNull();
  });

  it("opens outside pages in the browser and packaged files in place", () => {
    const container = draw(sampleLike);
    const outside = [...container.querySelectorAll("a")].find((a) => a.textContent === "Rights evidence");
    expect(outside?.getAttribute("target")).toBe("_blank");
    const manifest = [...container.querySelectorAll("a")].find((a) => a.textContent === "Manifest and checksums");
    expect(manifest?.getAttribute("target")).toBeNull();
  });

  it("states the desktop version in the project status", () => {
    const status = [...draw(sampleLike).querySelectorAll("section")].find((s) => s.getAttribute("aria-label") === "Project status");
    const last = status?.querySelectorAll("p");
    expect(last?.[last.length - 1]?.textContent).toMatch(/^This desktop build is version 4\.7\.1\. .*Downloads page/);
  });
});
