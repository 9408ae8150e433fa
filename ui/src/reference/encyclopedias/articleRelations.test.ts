import { describe, expect, test } from "vitest";
import { baseHeading, findEntry, neighbours, relatedEntries, sameBaseHeading } from "./articleRelations";
import { labels, twoWorks } from "./fixtures/catalogFixture";
import { abbreviationListStart, abbreviationParts } from "./frontMatter";
import { headingMatches, matchTerms } from "./headingMatches";

const catalog = twoWorks();
const at = (work: string, id: string) => findEntry(catalog, work, id)!;

describe("related entries", () => {
  test("redirect targets, then the same title in the work, then annotated entries; each once, known ids only", () => {
    const related = relatedEntries(catalog, at("lutheran", "altar-fellowship"), {
      redirect: { label: "ABSOLUTION", targets: ["absolution", "missing"], status: "unresolved" },
      annotated: [
        { work: "lutheran", id: "absolution" },
        { work: "isbe", id: "v1-aaron" },
        { work: "lutheran", id: "altar-fellowship" },
      ],
    });
    expect(related.map((e) => `${e.work}:${e.id}`)).toEqual(["lutheran:absolution", "lutheran:altar-fellowship-2", "isbe:v1-aaron"]);
  });

  test.each([
    ["isbe", "v1-absolution", ["Absolution (1) · lutheran"]],
    ["lutheran", "absolution", ["Absolution · isbe"]],
    ["isbe", "v1-ab-2", []],
  ])("same base heading of %s %s in the other work", (work, id, expected) => {
    expect(sameBaseHeading(catalog, at(work, id)).map(({ entry, work: w }) => `${entry.label} · ${w.id}`)).toEqual(expected);
  });

  test.each([
    ["ab (2)", "ab"],
    ["altar-fellowship", "altar-fellowship"],
    ["sela (selah) (3)", "sela (selah)"],
  ])("base heading of %s", (folded, base) => expect(baseHeading(folded)).toBe(base));

  test.each([
    ["isbe", "v1-aaron", null, "Ab (10)"],
    ["isbe", "v4-noemi", "Aaronites", null],
    ["isbe", "v1-ab-10", "Aaron", "Ab (2)"],
    ["lutheran", "front-matter", null, null],
  ])("neighbours of %s %s in catalog order", (work, id, previous, next) => {
    const found = neighbours(catalog, at(work, id));
    expect([found.previous?.label ?? null, found.next?.label ?? null]).toEqual([previous, next]);
  });

  test("an entry is found in its work, or in any work when none is named", () => {
    expect(findEntry(catalog, "", "altar-fellowship")?.work).toBe("lutheran");
    expect(findEntry(catalog, "isbe", "altar-fellowship")).toBeUndefined();
    expect(findEntry(catalog, "other", "v1-aaron")).toBeUndefined();
  });
});

describe("heading matches", () => {
  test.each([
    [["ab"], "exact", []],
    [["Aaron"], "exact", ["Aaron"]],
    [["  ABSOLUTION "], "exact", ["Absolution", "Absolution (1)"]],
    [["noemi", "xy"], "exact", ["Noëmi"]],
    [["front matter"], "exact", []],
    [["aar"], "prefix", ["Aaron", "Aaronites"]],
    [["ab"], "prefix", []],
    [["abs", "alt"], "prefix", ["Absolution", "Absolution (1)", "Altar-Fellowship", "Altar-Fellowship (2)"]],
    [["a"], "prefix", []],
  ] as const)("%j in %s mode", (terms, mode, expected) => {
    expect(labels(headingMatches(catalog, matchTerms(terms), mode))).toEqual(expected);
  });

  test("prefix mode keeps the first five, exact mode the first ten, works in catalog order", () => {
    expect(labels(headingMatches(catalog, ["a"], "prefix"))).toEqual(["Aaron", "Ab (10)", "Ab (2)", "Abaddon", "Absolution"]);
    const many = { ...catalog, works: catalog.works.map((w) => ({ ...w, entries: w.entries.map((e) => ({ ...e, folded: "same" })) })) };
    expect(labels(headingMatches(many, ["same"], "exact"))).toEqual([
      "Aaron", "Ab (10)", "Ab (2)", "Abaddon", "Absolution", "Abraham", "Aaronites", "Noëmi", "Absolution (1)", "Altar-Fellowship",
    ]);
  });
});

describe("front matter", () => {
  const paragraphs = [
    "PREFACE",
    "The editors thank the contributors.",
    "List of Abbreviations",
    "AV\tAuthorized Version",
    "RV\tRevised Version",
    "BOOKS OF THE BIBLE",
    "Gen\tGenesis",
    "Not\ta\trow",
    "Ex\tExodus",
  ];
  test("the list starts at its heading paragraph, in any case", () => {
    expect(abbreviationListStart(paragraphs)).toBe(2);
    expect(abbreviationListStart(["No list here"])).toBe(-1);
  });
  test("two-cell rows form tables, other paragraphs stand between them", () => {
    expect(abbreviationParts(paragraphs, 2)).toEqual([
      { kind: "text", paragraph: 2, text: "List of Abbreviations" },
      { kind: "table", paragraph: 3, rows: [["AV", "Authorized Version"], ["RV", "Revised Version"]] },
      { kind: "text", paragraph: 5, text: "BOOKS OF THE BIBLE" },
      { kind: "table", paragraph: 6, rows: [["Gen", "Genesis"]] },
      { kind: "text", paragraph: 7, text: "Not\ta\trow" },
      { kind: "table", paragraph: 8, rows: [["Ex", "Exodus"]] },
    ]);
    expect(abbreviationParts(paragraphs, -1)).toEqual([]);
  });
});
