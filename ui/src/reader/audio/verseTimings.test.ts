import { describe, expect, test } from "vitest";
import { AUDIO_ERRORS } from "./audioMessages";
import { CHAPTER, ENTRY, TEXT_SHA256, timingDocument, VERSE_IDS, VERSES } from "./audioTestData";
import { chapterVerseIds, checkVerseTimings, END_TOLERANCE_SECONDS } from "./verseTimings";

const check = (document: unknown, digest: string | null = TEXT_SHA256, entry = ENTRY) => checkVerseTimings(document, entry, CHAPTER, digest);

describe("verse ids", () => {
  test("segments with text, by sourceRef else id, in order", () => {
    expect(chapterVerseIds(CHAPTER)).toEqual(VERSE_IDS);
  });
});

describe("verse timing file", () => {
  test("a matching file gives the timings in verse order", () => {
    expect(check(timingDocument())).toEqual(VERSE_IDS.map((verseId) => ({ verseId, ...VERSES[verseId as keyof typeof VERSES] })));
  });

  test.each<[string, Record<string, unknown>]>([
    ["schema_version 2", { schema_version: 2 }],
    ["translation KJV", { translation: "KJV" }],
    ["reference of another chapter", { reference: "3JN.2" }],
    ["audio_sha256 of another recording", { audio_sha256: "c".repeat(64) }],
    ["audio_path of another recording", { audio_path: "audio/64-3-john/3jn-2.mp3" }],
    ["duration_seconds differing", { duration_seconds: 20.001 }],
    ["text_release of another release", { text_release: "bsb-2026-01-01-m1-v1" }],
    ["text_sha256 of another text", { text_sha256: "d".repeat(64) }],
    ["verses not an object", { verses: [] }],
    ["one verse key too many", { verses: { ...VERSES, "3JN.1.15": { start: 20, end: 20 } } }],
    ["one verse key too few", { verses: { "3JN.1.1": VERSES["3JN.1.1"], "3JN.1.2": VERSES["3JN.1.2"], "3JN.1.3": VERSES["3JN.1.3"] } }],
  ])("%s: timings do not match", (_, changes) => {
    expect(() => check(timingDocument(changes))).toThrow(AUDIO_ERRORS.timingsMismatch);
  });

  test("without a built-in digest nothing matches", () => {
    expect(() => check(timingDocument(), null)).toThrow(AUDIO_ERRORS.timingsMismatch);
  });

  test("a chapter whose verse count differs from the entry's", () => {
    expect(() => check(timingDocument(), TEXT_SHA256, { ...ENTRY, verseCount: 5 })).toThrow(AUDIO_ERRORS.timingsMismatch);
  });

  const { "3JN.1.14": _last, ...firstThree } = VERSES;
  test.each<[string, Record<string, unknown>]>([
    ["a verse id without timing", { ...firstThree, "3JN.1.15": { start: 14, end: 20 } }],
    ["a timing that is not an object", { ...VERSES, "3JN.1.2": [4, 9] }],
    ["start as text", { ...VERSES, "3JN.1.2": { start: "4", end: 9 } }],
    ["end missing", { ...VERSES, "3JN.1.2": { start: 4 } }],
    ["end not finite", { ...VERSES, "3JN.1.14": { start: 14, end: Infinity } }],
    ["overlapping verses", { ...VERSES, "3JN.1.2": { start: 3.9, end: 9 } }],
    ["end equal to start", { ...VERSES, "3JN.1.2": { start: 4, end: 4 } }],
    ["end before start", { ...VERSES, "3JN.1.2": { start: 9, end: 4 } }],
    ["end beyond the recording by more than half a millisecond", { ...VERSES, "3JN.1.14": { start: 14, end: 20.0006 } }],
  ])("%s: invalid verse timing", (_, verses) => {
    expect(() => check(timingDocument({ verses }))).toThrow(AUDIO_ERRORS.invalidTiming);
  });

  test.each([
    ["ending exactly at the recording's end", 20],
    ["ending half a millisecond beyond it", 20 + END_TOLERANCE_SECONDS],
  ])("a last verse %s is accepted", (_, end) => {
    const timings = check(timingDocument({ verses: { ...VERSES, "3JN.1.14": { start: 14, end } } }));
    expect(timings.at(-1)).toEqual({ verseId: "3JN.1.14", start: 14, end });
  });

  test("a verse may start where the previous ends or after a pause", () => {
    expect(check(timingDocument()).map((timing) => timing.start)).toEqual([0, 4, 9.5, 14]);
  });
});
