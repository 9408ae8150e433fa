import { createHash } from "node:crypto";
import { describe, expect, it } from "vitest";
import type { ReleaseProfile } from "../../content/releaseProfile";
import { memoryStore } from "../../content/testStore";
import { checkParallelsIndex, loadParallelsIndex, PARALLELS_INDEX_PATH, PARALLELS_MESSAGES } from "./parallelsIndex";
import { indexDocument, parallel } from "./parallelsTestSupport";

const RECORDS = [
  parallel("The Baptism of Jesus", "MAT.3.13-MAT.3.17", ["MRK.1.9-MRK.1.11", "LUK.3.21-LUK.3.22"]),
  parallel("The Baptism of Jesus", "MRK.1.9-MRK.1.11", ["MAT.3.13-MAT.3.17", "LUK.3.21-LUK.3.22"]),
  parallel("The Power of Faith", "MAT.17.19-MAT.17.21", ["LUK.17.5-LUK.17.10"]),
];

const sha256 = (text: string) => createHash("sha256").update(text).digest("hex");

function profileFor(text: string, digest = sha256(text)): ReleaseProfile {
  return {
    tree: "partial",
    releases: ["gospel-parallels/bsb-gospel-parallels-2026-10-14-v1"],
    files: [],
    scripture: {},
    digests: { [PARALLELS_INDEX_PATH]: digest },
    counts: { "gospel-parallels/bsb-gospel-parallels-2026-10-14-v1": { records: RECORDS.length } },
  };
}

describe("loadParallelsIndex", () => {
  const text = JSON.stringify(indexDocument(RECORDS));

  it("returns the records of a file matching its pinned digest, keeping only what the view reads", async () => {
    const store = memoryStore({ [PARALLELS_INDEX_PATH]: text });
    const records = await loadParallelsIndex({ profile: profileFor(text), fetch: store.fetch });
    expect(records).toEqual(RECORDS);
    expect(store.requests).toEqual([PARALLELS_INDEX_PATH]);
  });

  it.each([
    ["one changed byte", text.replace("Power", "power"), sha256(text), PARALLELS_MESSAGES.integrity],
    ["no pinned digest", text, "", PARALLELS_MESSAGES.integrity],
  ])("refuses %s before reading the records", async (_, served, digest, message) => {
    const store = memoryStore({ [PARALLELS_INDEX_PATH]: served });
    await expect(loadParallelsIndex({ profile: profileFor(text, digest), fetch: store.fetch })).rejects.toThrow(message);
  });

  it("says the index could not be loaded when the request fails", async () => {
    const store = memoryStore({});
    await expect(loadParallelsIndex({ profile: profileFor(text), fetch: store.fetch })).rejects.toThrow(PARALLELS_MESSAGES.load);
  });
});

describe("checkParallelsIndex", () => {
  const first = RECORDS[0]!;
  const withRecord = (changes: Record<string, unknown>) => indexDocument([{ ...first, ...changes } as typeof first, ...RECORDS.slice(1)]);
  const withReferences = (references: unknown) => {
    const document = indexDocument(RECORDS);
    return { ...document, records: [{ ...document.records[0], references }, ...document.records.slice(1)] };
  };

  it.each<[string, unknown]>([
    ["schema version 2", indexDocument(RECORDS, { schemaVersion: 2 })],
    ["another release", indexDocument(RECORDS, { releaseId: "bsb-gospel-parallels-2026-10-14-v2" })],
    ["no record list", indexDocument(RECORDS, { records: null })],
    ["one record fewer than the release holds", indexDocument(RECORDS.slice(1))],
    ["one record more", indexDocument([...RECORDS, parallel("Extra", "JHN.1.1", ["MAT.1.1"])])],
    ["a repeated id", indexDocument([RECORDS[0]!, RECORDS[1]!, { ...RECORDS[2]!, id: RECORDS[0]!.id }])],
    ["an id that is not 24 hexadecimal digits", withRecord({ id: "E2EDFA1F9DFC4289191B6439" })],
    ["no title", withRecord({ title: "" })],
    ["an MSB record", withRecord({ sourceEdition: "MSB" })],
    ["another source release", withRecord({ sourceRelease: "bsb-2026-09-05-m2-v2" })],
    ["no source id", withRecord({ sourceId: undefined })],
    ["a section in Acts", withRecord({ sourceRange: { start: "ACT.1.1", end: "ACT.1.5" } })],
    ["a section ending in another Gospel", withRecord({ sourceRange: { start: "MAT.28.19", end: "MRK.1.1" } })],
    ["a reversed section", withRecord({ sourceRange: { start: "MAT.3.17", end: "MAT.3.13" } })],
    ["a section outside the verse grid", withRecord({ sourceRange: { start: "MAT.3.13", end: "MAT.3.99" } })],
    ["no target range", withRecord({ targetRanges: [] })],
    ["a target outside the Gospels", withRecord({ targetRanges: [{ start: "MRK.1.9", end: "MRK.1.11" }, { start: "ISA.40.3", end: "ISA.40.3" }] })],
    ["no publisher reference line", withRecord({ publisherReference: undefined })],
    ["no kept reference", withReferences([])],
    ["references that are not a list", withReferences("Mark 1:9–11")],
  ])("refuses %s as incomplete", (_, document) => {
    expect(() => checkParallelsIndex(document, RECORDS.length)).toThrow(PARALLELS_MESSAGES.incomplete);
  });

  it("refuses any index when the release profile has no record count", () => {
    expect(() => checkParallelsIndex(indexDocument(RECORDS), undefined)).toThrow(PARALLELS_MESSAGES.incomplete);
  });
});
