import { describe, expect, it } from "vitest";
import type { ReleaseProfile } from "../../content/releaseProfile";
import { parseCitedText } from "./citedText";
import { noteCategory, pinnedBodyKey } from "./publisherNoteCategories";
import { displayChoiceAddress, editionGroups, mainEditionAddress } from "./readingsRules";
import { readUnitsFile, UNIT_MESSAGES, type ReviewedUnit } from "./reviewedUnits";
import { editionSummary, firstSection, selectUnits, SELECTION_MESSAGES, unitAddress, unitsOfPassage } from "./unitRules";
import { unitRecord, unitsFile } from "./unitFixtures";

const BSB = "bsb-2026-09-05-m2-v1";
const MSB = "msb-2026-09-05-m2-v2";
const profile = (bodies: Record<string, string>, units?: number): ReleaseProfile =>
  ({ tree: "partial", releases: [], files: [], scripture: {}, digests: {}, counts: units === undefined ? {} : { "editorial/variants.json": { units } }, publisherNoteBodies: bodies }) as ReleaseProfile;

const read = (...records: Record<string, unknown>[]): ReviewedUnit[] => readUnitsFile(unitsFile(...records), profile({}));

describe("cited text", () => {
  it("reads paragraphs, citation groups, bold and italic; nothing else", () => {
    expect(parseCitedText("Editions **differ** here [S3, S4, C7].\n\nSee *this* [see] and [X1].")).toEqual([
      [
        { kind: "text", text: "Editions " },
        { kind: "bold", text: "differ" },
        { kind: "text", text: " here " },
        { kind: "citations", ids: ["S3", "S4", "C7"] },
        { kind: "text", text: "." },
      ],
      [{ kind: "text", text: "See " }, { kind: "italic", text: "this" }, { kind: "text", text: " [see] and [X1]." }],
    ]);
  });
});

describe("publisher-note categories", () => {
  const note = { id: "JHN.1.note.4", anchor: "JHN.1.18", body: "1:18 Or but the only begotten God" };
  const pinned = profile({ [pinnedBodyKey(BSB, note.id)]: note.body, [pinnedBodyKey(MSB, "LUK.23.17.note.373")]: "Literally" });
  it.each([
    ["the pinned note", BSB, note, { name: "Translation wording and Greek textual differences" }],
    ["a body one character off", BSB, { ...note, body: `${note.body}.` }, undefined],
    ["another release", MSB, note, undefined],
    ["another anchor", BSB, { ...note, anchor: "JHN.1.17" }, undefined],
    ["a note the tree lacks", BSB, { id: "JHN.1.note.5", anchor: "JHN.1.18", body: "1:18 Greek in the Father’s bosom" }, undefined],
    [
      "a category with its explanation",
      MSB,
      { id: "LUK.23.17.note.373", anchor: "LUK.23.17", body: "Literally" },
      {
        name: "Translation wording and Greek textual differences",
        about: "The opening “Literally” clause gives another rendering. The “CT does not include verse 17” clause reports a textual difference.",
      },
    ],
  ])("%s", (_, release, candidate, expected) => {
    expect(noteCategory(release, candidate, pinned)).toEqual(expected);
  });

  it("shows a label outside the list unchanged", () => {
    const bodies = profile({ [pinnedBodyKey(MSB, "REV.22.19.note.207")]: "verb" });
    expect(noteCategory(MSB, { id: "REV.22.19.note.207", anchor: "REV.22.19", body: "verb" }, bodies)?.name).toBe("Textual note: verb");
  });
});

describe("the unit file", () => {
  it.each([
    ["another schema", { schemaVersion: 2, units: [] }],
    ["units not a list", { schemaVersion: 1, units: {} }],
    ["a unit not approved", unitsFile(unitRecord("candidate-01"), unitRecord("candidate-02", { status: "in-review" }))],
    ["an unknown reading state", unitsFile(unitRecord("candidate-01", { readings: [{ editionId: "BSB", releaseId: BSB, state: "moved", spans: [] }] }))],
  ])("fails on %s", (_, document) => {
    expect(() => readUnitsFile(document, profile({}))).toThrow(UNIT_MESSAGES.invalid);
  });

  it("holds the release's unit count", () => {
    expect(() => readUnitsFile(unitsFile(unitRecord("candidate-01")), profile({}, 110))).toThrow(UNIT_MESSAGES.invalid);
    expect(readUnitsFile(unitsFile(unitRecord("candidate-01")), profile({}, 1))).toHaveLength(1);
  });
});

describe("selection", () => {
  const units = read(
    unitRecord("candidate-01", { ranges: [{ start: "JHN.5.3", end: "JHN.5.4" }], relatedUnits: ["candidate-03"] }),
    unitRecord("candidate-02", { ranges: [{ start: "JHN.5.4", end: "JHN.5.4" }], presentation: "publisher-note" }),
    unitRecord("candidate-03", { ranges: [{ start: "JHN.5.5", end: "JHN.5.5" }] }),
    unitRecord("candidate-04", { ranges: [{ start: "JHN.1.18", end: "JHN.1.18" }], presentation: "publisher-note" }),
  );
  const john5 = [{ start: "JHN.5.1", end: "JHN.5.9" }];
  const ids = (list: readonly ReviewedUnit[]) => list.map((unit) => unit.id);

  it.each([
    ["compare without a unit", john5, null, "compare", { publisherStudy: false, shown: ["candidate-01", "candidate-03"], noteLinks: ["candidate-02"] }],
    ["a named unit moves to the front", john5, "candidate-03", "compare", { publisherStudy: false, shown: ["candidate-03", "candidate-01"], noteLinks: ["candidate-02"] }],
    ["a named publisher-note unit in compare", john5, "candidate-02", "compare", { publisherStudy: true, shown: ["candidate-02"], noteLinks: [] }],
    ["notes with its unit", john5, "candidate-02", "notes", { publisherStudy: true, shown: ["candidate-02"], noteLinks: [] }],
    ["a lone publisher-note unit in compare", [{ start: "JHN.1.18", end: "JHN.1.18" }], null, "compare", { publisherStudy: true, shown: ["candidate-04"], noteLinks: [] }],
  ] as const)("%s", (_, ranges, unit, mode, expected) => {
    const selection = selectUnits(unitsOfPassage(units, ranges), unit, mode);
    expect({ publisherStudy: selection.publisherStudy, shown: ids(selection.shown), noteLinks: ids(selection.noteLinks) }).toEqual(expected);
  });

  it.each([
    ["a unit outside the passage", "candidate-04", "compare", SELECTION_MESSAGES.notInPassage],
    ["notes without a unit", null, "notes", SELECTION_MESSAGES.choosePublisherNote],
    ["notes with a comparison unit", "candidate-01", "notes", SELECTION_MESSAGES.choosePublisherNote],
  ] as const)("refuses %s", (_, unit, mode, message) => {
    expect(() => selectUnits(unitsOfPassage(units, john5), unit, mode)).toThrow(message);
  });

  it("finds units by any verse of their ranges", () => {
    expect(ids(unitsOfPassage(units, [{ start: "JHN.5.4", end: "JHN.5.4" }]))).toEqual(["candidate-01", "candidate-02"]);
  });

  it.each([
    ["compare", "readings", false, false, "readings"],
    ["compare", null, true, false, "explanation"],
    ["compare", null, false, false, "readings"],
    ["compare", "readings", true, true, "explanation"],
    ["notes", "readings", true, true, "explanation"],
  ] as const)("first section in %s with %s (named %s, notes study %s)", (mode, section, named, study, expected) => {
    expect(firstSection(mode, section, named, study)).toBe(expected);
  });

  it("addresses a unit in the edition, with notes for a publisher-note unit", () => {
    expect(unitAddress(units[1]!, "YLT")).toBe("/read/JHN/5?translation=YLT&passage=JHN.5.4&panel=notes&unit=candidate-02");
    expect(unitAddress(units[0]!)).toBe("/read/JHN/5?translation=BSB&passage=JHN.5.3-JHN.5.4&panel=compare&unit=candidate-01");
  });
});

describe("edition summary", () => {
  const [all] = read(unitRecord("candidate-01"));
  it("all seven present", () => {
    const summary = editionSummary(all!);
    expect(summary.rows.map((row) => row.editionId)).toEqual(["BSB", "BLB", "MSB", "YLT", "N1904", "RP2018", "TR-BOYD"]);
    expect(summary.rows.every((row) => "label" in row && row.label === "Prints reading")).toBe(true);
    expect(summary.lines).toEqual(["All seven print a reading here; compare their exact words below.", "Seven frozen editions only. Edition agreement is not manuscript evidence."]);
  });

  it("labels the focus state, the publisher-note line and a missing reading", () => {
    const record = unitRecord("candidate-09", { presentation: "publisher-note" });
    const readings = (record.readings as Record<string, unknown>[]).filter((reading) => reading.editionId !== "RP2018");
    readings[0] = { ...readings[0], state: "mixed", focus: { state: "absent", spans: [] } };
    const [unit] = read({ ...record, readings });
    const summary = editionSummary(unit!);
    expect(summary.rows[0]).toMatchObject({ editionId: "BSB", label: "Omits reading" });
    expect(summary.rows[5]).toEqual({ editionId: "RP2018", name: "Robinson–Pierpont 2018", missing: "Missing RP2018 reading for candidate-09" });
    expect(summary.lines).toEqual(["The publisher note reports an alternative; it is not another displayed edition reading.", "Seven frozen editions only. Edition agreement is not manuscript evidence."]);
  });
});

describe("readings choices", () => {
  const all = ["BSB", "BLB", "MSB", "YLT", "N1904", "RP2018", "TR-BOYD"];
  it.each([
    ["comfortable with two editions", "comfortable", ["N1904", "BSB"], "/read/JHN/5?translation=BSB&panel=compare&comparisonLayout=comfortable&compareEditions=BSB%2CN1904"],
    ["compact with all editions", "compact", all, "/read/JHN/5?translation=BSB&panel=compare"],
  ] as const)("%s", (_, layout, chosen, expected) => {
    expect(displayChoiceAddress("/read/JHN/5", "?translation=BSB&panel=compare&comparisonLayout=comfortable&compareEditions=YLT", layout, chosen, all)).toBe(expected);
  });

  it("makes another edition the main one with the choices carried over", () => {
    expect(mainEditionAddress("?translation=BSB&panel=notes&unit=candidate-02&token=x&comparisonLayout=comfortable", [{ start: "JHN.5.3", end: "JHN.5.5" }], "YLT")).toBe(
      "/read/JHN/5?translation=YLT&passage=JHN.5.3-JHN.5.5&panel=compare&comparisonSection=readings&unit=candidate-02&comparisonLayout=comfortable",
    );
  });

  it("groups chosen editions in group order", () => {
    const item = (id: string) => ({ edition: { id, name: id } });
    const groups = editionGroups(["BSB", "MSB", "YLT", "N1904", "RP2018"].map(item), false);
    expect(groups.map((group) => [group.name, group.editions.map((entry) => entry.edition.id)])).toEqual([
      ["Critical/Eclectic", ["BSB", "N1904"]],
      ["Byzantine Majority", ["MSB", "RP2018"]],
      ["Textus Receptus", ["YLT"]],
    ]);
    expect(editionGroups([item("BSB")], true).map((group) => group.name)).toEqual(["English translations"]);
  });
});
