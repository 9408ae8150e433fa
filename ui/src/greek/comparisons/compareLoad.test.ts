import { describe, expect, it, vi } from "vitest";
import type { ReleaseProfile } from "../../content/releaseProfile";
import type { ChapterFile, CoverageEntry } from "../../scripture/chapterData";
import type { PassageProvider } from "../../scripture/passageProvider";
import { EDITION_NOT_INSTALLED, loadComparison } from "./compareLoad";
import { UNIT_MESSAGES } from "./reviewedUnits";
import { SELECTION_MESSAGES } from "./unitRules";
import { unitRecord, unitsFile } from "./unitFixtures";

const RELEASES: Record<string, string> = { BSB: "bsb-2026-09-05-m2-v1", N1904: "n1904-2026-09-05-m2-v1" };

const profile = (withUnits: boolean): ReleaseProfile =>
  ({
    tree: "partial",
    releases: Object.values(RELEASES).map((id) => `corpus/${id}`),
    files: withUnits ? ["editorial/variants.json"] : [],
    scripture: {},
    digests: {},
    counts: {},
  }) as ReleaseProfile;

const coverage = (anchor: string, textState: CoverageEntry["textState"], publisherNoteIds: string[] = []): CoverageEntry => ({ anchor, dataState: "available", textState, publisherNoteIds });

function provider(editionId: string): PassageProvider {
  const releaseId = RELEASES[editionId]!;
  const chapter = {
    book: "JHN",
    chapter: 5,
    releaseId,
    blocks: [{ marker: "p", role: "publisher-alternative", sourceId: "x", runs: [{ text: "Appended", anchor: null, marks: [] }, { text: " words", anchor: null, marks: [] }] }],
    segments: [],
    notes: [
      { id: "JHN.5.note.1", anchor: "JHN.5.4", type: "publisher-note", marker: "f", sourceId: "x", body: "In the passage", original: null },
      { id: "JHN.5.note.9", anchor: "JHN.5.20", type: "publisher-note", marker: "f", sourceId: "x", body: "Outside", original: null },
    ],
    coverage: [],
    alternatives: [
      { label: "PA", sourceId: "x", sourceRef: "JHN.5.4", text: "alt", originalText: "alt" },
      { label: "Later", sourceId: "x", sourceRef: "JHN.5.30", text: "no", originalText: "no" },
    ],
  } as ChapterFile;
  const states = editionId === "BSB" ? (["present", "absent", "present"] as const) : (["present", "bracketed", "present"] as const);
  const partial: Pick<PassageProvider, "getPassage" | "getReadingChapters"> = {
    getPassage: async (ranges) => ({
      editionId,
      releaseId,
      ranges,
      segments: [],
      coverage: ["JHN.5.3", "JHN.5.4", "JHN.5.5"].map((anchor, index) => coverage(anchor, states[index]!, anchor === "JHN.5.4" ? ["JHN.5.note.1"] : [])),
    }),
    getReadingChapters: async () => [chapter],
  };
  return partial as PassageProvider;
}

const john5 = [{ start: "JHN.5.3", end: "JHN.5.5" }];
const serve = (body: unknown, status = 200) => vi.fn(async () => new Response(JSON.stringify(body), { status }));
const load = (search: string, withUnits: boolean, fetch = serve(unitsFile(unitRecord("candidate-01")))) =>
  loadComparison({ ranges: john5, mode: "compare", search }, { profile: profile(withUnits), provider, fetch });

describe("loading a comparison", () => {
  it("loads installed editions and marks the others not installed", async () => {
    const data = await load("", false);
    expect(data.editions.map((item) => [item.edition.id, item.status])).toEqual([
      ["BSB", "loaded"],
      ["BLB", "not-installed"],
      ["MSB", "not-installed"],
      ["YLT", "not-installed"],
      ["N1904", "loaded"],
      ["RP2018", "not-installed"],
      ["TR-BOYD", "not-installed"],
    ]);
    const [bsb] = data.editions;
    expect(bsb).toMatchObject({
      absent: ["John 5:4"],
      bracketed: false,
      alternatives: [
        { label: "PA", text: "alt" },
        { label: "Appended source material · John 5", text: "Appended words" },
      ],
    });
    expect(bsb?.status === "loaded" && bsb.notes.map((note) => note.id)).toEqual(["JHN.5.note.1"]);
    expect(data.editions[4]).toMatchObject({ absent: [], bracketed: true });
    expect(EDITION_NOT_INSTALLED).toBe("This edition is not installed in this build.");
  });

  it("without units says so and still takes a unit or notes", async () => {
    const fetch = serve({});
    const data = await loadComparison({ ranges: john5, mode: "notes", search: "?unit=candidate-77" }, { profile: profile(false), provider, fetch });
    expect(data.units).toEqual({ status: "not-installed" });
    expect(data.section).toBe("explanation");
    expect(fetch).not.toHaveBeenCalled();
  });

  it.each([
    ["a failed request", serve({}, 404), "", UNIT_MESSAGES.load],
    ["a unit not approved", serve(unitsFile(unitRecord("candidate-01", { status: "draft" }))), "", UNIT_MESSAGES.invalid],
    ["a unit outside the passage", serve(unitsFile(unitRecord("candidate-01"), unitRecord("candidate-02", { ranges: [{ start: "JHN.1.1", end: "JHN.1.1" }] }))), "?unit=candidate-02", SELECTION_MESSAGES.notInPassage],
  ])("fails the mode on %s", async (_, fetch, search, message) => {
    await expect(load(search, true, fetch)).rejects.toThrow(message);
  });

  it("reads the unit file on every load", async () => {
    const fetch = serve(unitsFile(unitRecord("candidate-01")));
    await load("", true, fetch);
    const data = await load("?comparisonSection=readings&unit=candidate-01", true, fetch);
    expect(fetch).toHaveBeenCalledTimes(2);
    expect(data.units.status === "loaded" && data.units.selection.shown.map((unit) => unit.id)).toEqual(["candidate-01"]);
    expect(data.section).toBe("readings");
  });
});
