import { describe, expect, it } from "vitest";
import type { ReferenceRange } from "../../scripture/references";
import type { PanelMode } from "../../reader/readerAddress";
import { compareEditions, comparisonEditions, comparisonLayout } from "./editionChoice";
import { initialRows, parseRows } from "./greekDisplay";
import { canStepBack, canStepForward, navigatedTrail, openedTrail, steppedTrail } from "./studyTrail";
import {
  passageLabel,
  panelTitle,
  recentStudyLabel,
  sourceSyncHelp,
  studyLibraryAddress,
  studyTabs,
  switchToolAddress,
  syncCheckbox,
  syncRuns,
  verseLimitMessage,
  type SourceChapter,
} from "./studyPanelRules";

const range = (start: string, end = start): ReferenceRange => ({ start, end });
const JOHN = [range("JHN.6.1", "JHN.7.9")];
const GENESIS = [range("GEN.1.1", "GEN.1.31")];
const source = (overrides: Partial<SourceChapter> = {}): SourceChapter => ({
  code: "GEN",
  chapter: 1,
  label: "Genesis 1 (LXX2012)",
  comparison: null,
  offersGreek: true,
  syncAvailable: false,
  revision: 0,
  ...overrides,
});

describe("study trail", () => {
  const trail = (items: string[], index = items.length - 1) => ({ items, index });
  it("does not add the same address twice in a row", () => {
    expect(openedTrail(trail(["/a", "/b"]), "/b")).toBeNull();
    expect(openedTrail(trail(["/a"]), "/b")).toEqual(trail(["/a", "/b"]));
  });
  it("drops the items after the current one when a new study opens after going back", () => {
    const back = steppedTrail(trail(["/a", "/b", "/c"]), -1)!;
    expect(back).toEqual({ trail: trail(["/a", "/b", "/c"], 1), address: "/b" });
    expect(navigatedTrail(back.trail, "/b", "/d")).toEqual(trail(["/a", "/b", "/d"]));
  });
  it("starts from the current address when the stored trail stands elsewhere", () => {
    expect(navigatedTrail(trail(["/a", "/b"]), "/x", "/y")).toEqual(trail(["/x", "/y"]));
  });
  it("keeps the last 20 addresses", () => {
    const items = Array.from({ length: 20 }, (_, n) => `/s${n}`);
    const next = openedTrail(trail(items), "/new")!;
    expect(next.items).toHaveLength(20);
    expect(next.items[0]).toBe("/s1");
    expect(next.index).toBe(19);
  });
  it("treats the empty trail (an unreadable value) as a fresh start", () => {
    expect(openedTrail({ items: [], index: -1 }, "/a")).toEqual(trail(["/a"]));
  });
  it.each([
    [trail(["/a"]), false, false],
    [trail(["/a", "/b"], 0), false, true],
    [trail(["/a", "/b"], 1), true, false],
    [{ items: [], index: -1 }, false, false],
  ])("steps in %j: back %s, forward %s", (value, back, forward) => {
    expect(canStepBack(value)).toBe(back);
    expect(canStepForward(value)).toBe(forward);
    expect(steppedTrail(value, -1) !== null).toBe(back);
    expect(steppedTrail(value, 1) !== null).toBe(forward);
  });
});

describe("labels and titles", () => {
  it.each<[PanelMode, string]>([
    ["background", "Background · John 6:1–7:9"],
    ["hebrew", "Hebrew · John 6:1–7:9"],
    ["commentary", "Commentary · John 6:1–7:9"],
    ["connections", "NT/OT connections · John 6:1–7:9"],
    ["greek", "Greek · John 6:1–7:9"],
    ["compare", "Compare · John 6:1–7:9"],
    ["notes", "Publisher notes · John 6:1–7:9"],
  ])("recent study of %s", (mode, label) => {
    expect(recentStudyLabel(mode, passageLabel(JOHN, null))).toBe(label);
  });
  it("names a comparison by its first reviewed unit", () => {
    expect(recentStudyLabel("compare", "John 1:1", { publisherNotes: false, reviewedShown: true, firstUnitTitle: "The Word" })).toBe("The Word");
  });
  it.each<[PanelMode, boolean, Parameters<typeof panelTitle>[2], string]>([
    ["greek", true, null, "Explore Greek"],
    ["connections", false, null, "NT/OT Connections"],
    ["compare", true, null, "Passage study"],
    ["compare", false, null, "Compare editions"],
    ["compare", false, { publisherNotes: false, reviewedShown: true, firstUnitTitle: null }, "Commentary and edition comparison"],
    ["notes", false, null, "Publisher note study"],
  ])("title of %s (loading %s)", (mode, loading, compare, title) => {
    expect(panelTitle(mode, loading, compare)).toBe(title);
  });
  it("labels a source chapter by its own label", () => {
    expect(passageLabel(GENESIS, source())).toBe("Genesis 1 (LXX2012)");
  });
});

describe("tabs", () => {
  const tabs = (mode: PanelMode, ranges: ReferenceRange[], chapter: SourceChapter | null = null, hidden = false) =>
    studyTabs(mode, ranges, chapter, hidden).map((tab) => tab.mode);
  it.each<[string, PanelMode, ReferenceRange[], SourceChapter | null, PanelMode[]]>([
    ["New Testament", "greek", JOHN, null, ["compare", "greek", "connections", "background", "commentary"]],
    ["Old Testament", "greek", GENESIS, null, ["compare", "greek", "hebrew", "connections", "background", "commentary"]],
    ["source chapter without comparison", "greek", [], source(), ["greek", "hebrew"]],
    ["source chapter with comparison", "compare", [], source({ comparison: "block" }), ["compare", "greek", "hebrew"]],
    ["New Testament source without Greek", "compare", [], source({ code: "MAT", offersGreek: false, comparison: "block" }), ["compare", "hebrew"]],
    ["publisher-note study", "notes", JOHN, null, []],
  ])("%s", (_case, mode, ranges, chapter, expected) => {
    expect(tabs(mode, ranges, chapter)).toEqual(expected);
  });
  it("hides the tabs while loading", () => {
    expect(tabs("compare", JOHN, null, true)).toEqual([]);
  });
});

describe("return links", () => {
  it.each<[PanelMode, boolean, string]>([
    ["background", false, "/library?view=encyclopedias"],
    ["hebrew", true, "/library?view=hebrew"],
    ["commentary", true, "/library?view=commentaries&commentary=kd"],
    ["commentary", false, "/library?view=commentaries"],
    ["connections", false, "/library?view=connections"],
    ["greek", true, "/library?view=research"],
    ["greek", false, "/library?view=lexicon"],
    ["compare", false, "/library?view=comparisons"],
    ["notes", true, "/library?view=comparisons"],
  ])("%s (Old Testament %s)", (mode, old, address) => {
    expect(studyLibraryAddress(mode, old)).toBe(address);
  });
});

describe("the verse limit", () => {
  it.each([
    ["John 6:1–7:9 (80 verses)", JOHN, null],
    ["John 6:1–7:10 (81 verses)", [range("JHN.6.1", "JHN.7.10")], "Choose a passage of up to 80 verses for study. Chapter reading remains available."],
    ["two ranges adding up to 81", [range("JHN.6.1", "JHN.6.71"), range("JHN.7.1", "JHN.7.10")], "Choose a passage of up to 80 verses for study. Chapter reading remains available."],
  ])("%s", (_case, ranges, message) => {
    expect(verseLimitMessage(ranges)).toBe(message);
  });
});

describe("switch tool", () => {
  it("sets the mode and drops the word, unit and (for a source chapter) parallel parameters", () => {
    const search = "?translation=BSB&panel=greek&token=JHN.1.1!1&hebrewToken=x&unit=u&parallel=1&greekView=interlinear";
    expect(switchToolAddress("/read/JHN/1", search, "compare", false)).toBe("/read/JHN/1?translation=BSB&panel=compare&parallel=1&greekView=interlinear");
    expect(switchToolAddress("/read/JHN/1", search, "hebrew", true)).toBe("/read/JHN/1?translation=BSB&panel=hebrew&greekView=interlinear");
  });
});

describe("reading context", () => {
  const input = (mode: PanelMode, layout: "compact" | "comfortable", overrides: Partial<Parameters<typeof syncRuns>[0]> = {}) => ({
    mode,
    layout,
    wide: true,
    syncPreference: true,
    source: null,
    ...overrides,
  });
  it.each<[string, Parameters<typeof syncRuns>[0], boolean, boolean]>([
    ["greek, compact", input("greek", "compact"), true, false],
    ["hebrew, compact", input("hebrew", "compact"), true, false],
    ["compare, compact", input("compare", "compact"), false, true],
    ["compare, comfortable", input("compare", "comfortable"), true, false],
    ["greek, preference off", input("greek", "compact", { syncPreference: false }), false, false],
    ["greek, narrow", input("greek", "compact", { wide: false }), false, false],
    ["commentary, comfortable", input("commentary", "comfortable"), false, false],
    ["source chapter with comparison", input("compare", "compact", { source: source({ comparison: "block" }) }), true, false],
    ["source chapter without comparison", input("compare", "compact", { source: source() }), false, false],
  ])("%s", (_case, value, runs, disabled) => {
    expect(syncRuns(value)).toBe(runs);
    expect(syncCheckbox(value).disabled).toBe(disabled);
  });
  it("explains number sync for a source chapter by mode", () => {
    expect(sourceSyncHelp("greek", source())).toMatch(/^Greek chapter context from a separate edition\. Sync by verse number matches/);
    expect(sourceSyncHelp("hebrew", source({ syncAvailable: true }))).toBe(
      "Sync follows the recorded Hebrew-to-English verse mappings; unmapped passages remain independent.",
    );
  });
});

describe("edition layout and choice", () => {
  const params = (query: string) => new URLSearchParams(query);
  it("reads the layout", () => {
    expect(comparisonLayout(params("comparisonLayout=comfortable"))).toBe("comfortable");
    expect(comparisonLayout(params("comparisonLayout=wide"))).toBe("compact");
  });
  it("adds the Septuagint to an Old Testament comparison only", () => {
    expect(comparisonEditions(GENESIS).at(-1)).toEqual({ id: "lxx-rahlfs", name: "Septuagint · Rahlfs 1935" });
    expect(comparisonEditions(GENESIS).some((edition) => edition.id === "N1904")).toBe(false);
    expect(comparisonEditions(JOHN).some((edition) => edition.id === "lxx-rahlfs")).toBe(false);
    expect(comparisonEditions(JOHN).some((edition) => edition.id === "N1904")).toBe(true);
  });
  it.each([
    ["named editions", "compareEditions=BSB,N1904", ["BSB", "N1904"]],
    ["none available", "compareEditions=N1904", null],
    ["none named", "", null],
  ])("chooses %s", (_case, query, ids) => {
    const ranges = ids === null && query.includes("N1904") ? GENESIS : JOHN;
    const chosen = compareEditions(params(query), ranges).map((edition) => edition.id);
    expect(chosen).toEqual(ids ?? comparisonEditions(ranges).map((edition) => edition.id));
  });
});

describe("interlinear rows", () => {
  it("keeps only known rows, in their fixed order", () => {
    expect(parseRows("lemma,foo")).toEqual(["lemma"]);
    expect(parseRows("grammar,transliteration")).toEqual(["transliteration", "grammar"]);
  });
  it.each([
    ["the address first", "greekRows=strongs", "lemma", ["strongs"]],
    ["an empty address list", "greekRows=", "lemma", []],
    ["storage without the parameter", "", "lemma,grammar", ["lemma", "grammar"]],
    ["nothing", "", null, []],
  ])("rows from %s", (_case, query, stored, rows) => {
    expect(initialRows(new URLSearchParams(query), stored)).toEqual(rows);
  });
});
