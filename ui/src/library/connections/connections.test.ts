import { describe, expect, it } from "vitest";
import { releaseProfile } from "../../content/releaseProfile";
import { checkInventory } from "./connectionRecords";
import { groupPairs, pairCount, pairKey, visiblePairs, type KindFilter, type ReviewedKind } from "./connectionPairs";
import { connection, connectionsProfile, inventory, inventoryFile } from "./connectionFixtures";
import { CONNECTIONS_ALERT, loadConnections } from "./loadConnections";
import { checkSide, SIDE_TOO_LONG, sideTestamentMessage } from "./sideCheck";

const parse = (text: string) => ({ start: text.split("-")[0]!, end: text.split("-")[1] ?? text.split("-")[0]! });

describe("pair keys", () => {
  it("joins a BSB note, the MSB note and the reciprocal note into one pair with three citations", () => {
    const bsb = connection("a1", "GEN.1.3", "2CO.4.6");
    const msb = connection("a2", "GEN.1.3", "2CO.4.6", { sourceEdition: "MSB", sourceRelease: "msb-ot-2026-10-07-v1" });
    const reciprocal = connection("a3", "2CO.4.6", "GEN.1.3");
    const other = connection("a4", "GEN.1.3", "2CO.4.6-2CO.4.7");
    const pairs = groupPairs([bsb, msb, other, reciprocal]);
    expect(pairs.map((pair) => pair.connections.map((c) => c.id))).toEqual([["a1", "a2", "a3"], ["a4"]]);
    expect(pairKey(bsb)).toBe('[{"start":"2CO.4.6","end":"2CO.4.6"}]|[{"start":"GEN.1.3","end":"GEN.1.3"}]');
  });

  it("keeps the stored order of ranges inside a side", () => {
    expect(pairKey(connection("b", "ROM.10.6,ROM.10.8", "DEU.30.12"))).not.toBe(pairKey(connection("c", "ROM.10.8,ROM.10.6", "DEU.30.12")));
  });
});

describe("overlap, filter and count", () => {
  const records = [
    connection("q", "GEN.1.3", "2CO.4.6"),
    connection("r", "2CO.4.6", "GEN.1.3"),
    connection("s", "GEN.1.27", "MAT.19.4"),
    connection("t", "GEN.2.1-GEN.2.3", "HEB.4.4"),
  ];
  const kinds: Record<string, ReviewedKind> = { q: "quotation", s: "allusion" };
  const classify = (id: string) => kinds[id];
  const cases: [string, KindFilter, string[][]][] = [
    ["GEN.1.1-GEN.1.31", "all", [["q", "r"], ["s"]]],
    ["GEN.1.1-GEN.1.31", "quotation", [["q"]]],
    ["GEN.1.1-GEN.1.31", "allusion", [["s"]]],
    ["GEN.1.1-GEN.1.31", "parallel", []],
    ["GEN.1.1-GEN.1.31", "unclassified", [["r"]]],
    ["GEN.2.3", "all", [["t"]]],
    ["GEN.1.31-GEN.2.1", "all", [["t"]]],
    ["HEB.4.4", "all", [["t"]]],
    ["GEN.2.4-GEN.2.25", "all", []],
  ];
  it.each(cases)("%s with %s", (query, filter, expected) => {
    const pairs = visiblePairs(records, [parse(query)], filter, classify);
    expect(pairs.map((pair) => pair.connections.map((c) => c.id))).toEqual(expected);
  });
  it("counts pairs before the kind filter", () => {
    expect(pairCount(records, [parse("GEN.1.1-GEN.2.25")])).toBe(3);
  });
});

describe("side check", () => {
  const cases: [string, boolean, string | null][] = [
    ["Genesis 1:1-5", true, null],
    ["Matthew 5:1-5; Matthew 6:1", false, null],
    ["Genesis 1:1-5", false, sideTestamentMessage(false)],
    ["Matthew 1:1", true, "Choose an Old Testament passage for this side."],
    ["Malachi 4:6-Matthew 1:1", true, sideTestamentMessage(true)],
    ["Psalm 119:1-60", true, null],
    ["Psalm 119:1-61", true, SIDE_TOO_LONG],
    ["Psalm 119:1-30; Psalm 119:40-70", true, SIDE_TOO_LONG],
  ];
  it.each(cases)("%s (Old Testament %s)", (text, old, message) => {
    const result = checkSide(text, old);
    expect(result.ok ? null : result.message).toBe(message);
  });
  it("passes a parse error through", () => {
    expect(checkSide("Nowhere 3", true).ok).toBe(false);
  });
});

describe("inventory checks", () => {
  const good = () => [connection("aaaaaaaaaaaaaaaaaaaaaaa1", "GEN.1.3", "2CO.4.6"), connection("aaaaaaaaaaaaaaaaaaaaaaa2", "2CO.4.6", "GEN.1.3")];
  const bsb = inventory("bsb");
  type Damage = (file: Record<string, unknown>, records: Record<string, unknown>[]) => void;
  const damages: [string, Damage][] = [
    ["schema version", (file) => (file.schemaVersion = 2)],
    ["release id", (file) => (file.releaseId = "bsb-testament-connections-2026-10-06-v1")],
    ["coverage", (file) => delete file.coverage],
    ["count", (_file, records) => records.pop()],
    ["kind", (_f, records) => (records[0]!.kind = "publisher-heading-reference")],
    ["edition", (_f, records) => (records[0]!.sourceEdition = "MSB")],
    ["source release", (_f, records) => (records[0]!.sourceRelease = "msb-ot-2026-10-07-v1")],
    ["empty note id", (_f, records) => (records[0]!.noteId = "")],
    ["empty id", (_f, records) => (records[0]!.id = "")],
    ["missing loc", (_f, records) => (records[0]!.originalReference = {})],
    ["note not text", (_f, records) => (records[0]!.publisherNote = 3)],
    ["empty targets", (_f, records) => (records[0]!.targetRanges = [])],
    ["reversed range", (_f, records) => (records[0]!.sourceRanges = [{ start: "GEN.1.4", end: "GEN.1.3" }])],
    ["range across Testaments", (_f, records) => (records[0]!.targetRanges = [{ start: "MAL.4.6", end: "MAT.1.1" }])],
    ["target in the same Testament", (_f, records) => (records[0]!.targetRanges = [{ start: "GEN.1.1", end: "GEN.1.1" }])],
    ["unknown verse", (_f, records) => (records[0]!.targetRanges = [{ start: "2CO.4.99", end: "2CO.4.99" }])],
    ["duplicate id", (_f, records) => (records[1]!.id = records[0]!.id)],
  ];
  it("accepts a sound file", () => {
    expect(checkInventory(inventoryFile("bsb", good()), bsb, 2)).toHaveLength(2);
  });
  it.each(damages)("refuses the BSB file: %s", (_name, damage) => {
    const records = good().map((record) => ({ ...record }) as Record<string, unknown>);
    const file = inventoryFile("bsb", records);
    damage(file, records);
    expect(() => checkInventory(file, bsb, 2)).toThrow("NT/OT connections data is incomplete.");
  });
  it.each([
    ["msb", "MSB connection inventory mismatch", { sourceEdition: "MSB", sourceRelease: "msb-ot-2026-10-07-v1", publisherNote: "" }],
    ["headings", "Publisher heading inventory mismatch", { kind: "publisher-heading-reference", originalReference: {} }],
  ] as const)("refuses the %s file with its own sentence", (id, message, damaged) => {
    const sound = (overrides: object) => connection("x", "GEN.1.3", "2CO.4.6", { kind: inventory(id).kind, sourceEdition: "MSB", sourceRelease: "msb-ot-2026-10-07-v1", ...overrides });
    expect(checkInventory(inventoryFile(id, [sound({})]), inventory(id), 1)).toHaveLength(1);
    expect(() => checkInventory(inventoryFile(id, [sound(damaged)]), inventory(id), 1)).toThrow(message);
  });
});

describe("load connections", () => {
  const serve = (files: Record<string, unknown>) => async (path: string) =>
    path in files ? new Response(typeof files[path] === "string" ? (files[path] as string) : JSON.stringify(files[path])) : new Response("", { status: 404 });
  const bsbRecords = [connection("b1", "GEN.1.3", "2CO.4.6")];
  const msbRecords = [connection("m1", "GEN.1.3", "2CO.4.6", { sourceEdition: "MSB", sourceRelease: "msb-ot-2026-10-07-v1" })];
  const headingRecords = [connection("h1", "GEN.1.1", "JHN.1.1", { kind: "publisher-heading-reference", noteId: "heading:GEN.1.1" })];
  const path = (id: "bsb" | "msb" | "headings") => `/connections/${inventory(id).releaseId}/index.json`;

  it("loads BSB, MSB, headings in that order", async () => {
    const profile = connectionsProfile({ headings: headingRecords, msb: msbRecords, bsb: bsbRecords }, releaseProfile);
    const fetch = serve({ [path("bsb")]: inventoryFile("bsb", bsbRecords), [path("msb")]: inventoryFile("msb", msbRecords), [path("headings")]: inventoryFile("headings", headingRecords) });
    const loaded = await loadConnections({ profile, fetch });
    expect(loaded.connections.map((c) => c.id)).toEqual(["b1", "m1", "h1"]);
    expect(loaded.notInstalled).toEqual([]);
  });

  it("requests nothing for an inventory the build lacks", async () => {
    const requested: string[] = [];
    const profile = connectionsProfile({ bsb: bsbRecords, headings: headingRecords }, releaseProfile);
    const files = serve({ [path("bsb")]: inventoryFile("bsb", bsbRecords), [path("headings")]: inventoryFile("headings", headingRecords) });
    const loaded = await loadConnections({ profile, fetch: (p) => (requested.push(p), files(p)) });
    expect(loaded.notInstalled.map((entry) => entry.notInstalled)).toEqual(["MSB publisher notes are not installed in this build."]);
    expect(requested).toEqual([path("bsb"), path("headings")]);
  });

  it.each([
    ["a missing MSB file", { [path("bsb")]: inventoryFile("bsb", bsbRecords) }, "MSB connection source unavailable"],
    ["a damaged heading file", { [path("bsb")]: inventoryFile("bsb", bsbRecords), [path("msb")]: inventoryFile("msb", msbRecords), [path("headings")]: "{" }, "Publisher heading references unavailable"],
    ["a short BSB file", { [path("bsb")]: inventoryFile("bsb", []), [path("msb")]: inventoryFile("msb", msbRecords), [path("headings")]: inventoryFile("headings", headingRecords) }, "NT/OT connections data is incomplete."],
  ])("gives the single alert for %s", async (_name, files, detail) => {
    const profile = connectionsProfile({ bsb: bsbRecords, msb: msbRecords, headings: headingRecords }, releaseProfile);
    const failure = await loadConnections({ profile, fetch: serve(files) }).catch((error: unknown) => error as Error);
    expect(failure).toBeInstanceOf(Error);
    expect((failure as Error).message).toBe(CONNECTIONS_ALERT);
    expect(((failure as Error).cause as Error).message).toBe(detail);
  });
});
