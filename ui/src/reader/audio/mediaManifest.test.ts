import { describe, expect, test } from "vitest";
import { ContentError } from "../../content/contentError";
import { AUDIO_ERRORS } from "./audioMessages";
import { ENTRY, manifestDocument } from "./audioTestData";
import { manifestEntry } from "./mediaManifest";

describe("manifest entry", () => {
  test("the chapter's entry of a valid manifest", () => {
    expect(manifestEntry(manifestDocument(), "3JN", 1)).toEqual(ENTRY);
  });

  test.each<[string, Record<string, unknown>, Record<string, unknown>]>([
    ["schema_version 1", {}, { schema_version: 1 }],
    ["schema_version as text", {}, { schema_version: "2" }],
    ["translation BLB", {}, { translation: "BLB" }],
    ["entries not a list", {}, { entries: {} }],
    ["no entry for the chapter", { reference: "3JN.3" }, {}],
    ["path outside audio/", { path: "recordings/64-3-john/3jn-1.mp3" }, {}],
    ["path folder without two digits", { path: "audio/3-john/3jn-1.mp3" }, {}],
    ["path with upper case", { path: "audio/64-3-john/3JN-1.mp3" }, {}],
    ["path not ending .mp3", { path: "audio/64-3-john/3jn-1.ogg" }, {}],
    ["path climbing out", { path: "audio/64-3-john/../../x.mp3" }, {}],
    ["sha256 upper case", { sha256: "B".repeat(64) }, {}],
    ["sha256 too short", { sha256: "b".repeat(63) }, {}],
    ["verse_timing_path of another chapter", { verse_timing_path: "verse-timings/3JN/2.json" }, {}],
    ["verse_timing_path with a leading slash", { verse_timing_path: "/verse-timings/3JN/1.json" }, {}],
    ["duration_seconds 0", { duration_seconds: 0 }, {}],
    ["duration_seconds negative", { duration_seconds: -1 }, {}],
    ["duration_seconds as text", { duration_seconds: "20" }, {}],
    ["verse_count fractional", { verse_count: 4.5 }, {}],
    ["verse_count missing", { verse_count: undefined }, {}],
  ])("%s: metadata unavailable", (_, entryChanges, documentChanges) => {
    const attempt = () => manifestEntry(manifestDocument(entryChanges, documentChanges), "3JN", 1);
    expect(attempt).toThrow(ContentError);
    expect(attempt).toThrow(AUDIO_ERRORS.metadata);
  });

  test("a document that is not an object", () => {
    expect(() => manifestEntry([], "3JN", 1)).toThrow(AUDIO_ERRORS.metadata);
  });
});
