import { describe, expect, test, vi } from "vitest";
import type { ContentFetch } from "../../content/loadDocument";
import { AUDIO_ERRORS } from "./audioMessages";
import { CHAPTER, ENTRY, manifestDocument, TEXT_SHA256, timingDocument } from "./audioTestData";
import { loadChapterAudio } from "./chapterAudioLoader";
import { MEDIA_RELEASE_FOLDER, mediaUrl } from "./mediaRelease";

const ORIGIN = "https://orlenta.example";
const RELEASE = `${ORIGIN}${MEDIA_RELEASE_FOLDER}`;

/** A fetch answering from a table of absolute addresses; anything else is 404. */
function fetchFrom(files: Record<string, unknown>): ContentFetch & ReturnType<typeof vi.fn> {
  return vi.fn(async (path: string) => {
    if (!(path in files)) return new Response("Not Found", { status: 404 });
    const body = files[path];
    return new Response(typeof body === "string" ? body : JSON.stringify(body), { status: 200 });
  });
}

const load = (files: Record<string, unknown>) =>
  loadChapterAudio(CHAPTER, { origin: ORIGIN, fetch: fetchFrom(files), timedTextSha256: TEXT_SHA256 });

describe("media path", () => {
  test.each([
    ["/media/bsb-varlo-2026-11-14-v1/", "https://orlenta.example/media/bsb-varlo-2026-11-14-v1/manifest.json"],
    ["/media/bsb-varlo-2026-11-14-v1///", "https://orlenta.example/media/bsb-varlo-2026-11-14-v1/manifest.json"],
    ["/media/bsb-varlo-2026-11-14-v1", "https://orlenta.example/media/bsb-varlo-2026-11-14-v1/manifest.json"],
  ])("folder %s: trailing slashes removed, against the origin", (folder, expected) => {
    expect(mediaUrl("manifest.json", `${ORIGIN}/read/JHN/3?x=1`, folder)).toBe(expected);
  });
});

describe("loading a chapter's audio", () => {
  test("manifest, then timings: the recording's address and the timings", async () => {
    const audio = await load({ [`${RELEASE}manifest.json`]: manifestDocument(), [`${RELEASE}${ENTRY.verseTimingPath}`]: timingDocument() });
    expect(audio.entry).toEqual(ENTRY);
    expect(audio.recordingUrl).toBe(`${RELEASE}${ENTRY.path}`);
    expect(audio.timings.status).toBe("ready");
  });

  test.each<[string, Record<string, unknown>, string]>([
    ["a missing manifest", {}, AUDIO_ERRORS.load],
    ["a manifest that is not JSON", { [`${RELEASE}manifest.json`]: "<!doctype html>" }, AUDIO_ERRORS.load],
    ["a manifest without the chapter", { [`${RELEASE}manifest.json`]: manifestDocument({ reference: "3JN.9" }) }, AUDIO_ERRORS.metadata],
  ])("%s: no audio", async (_, files, message) => {
    await expect(load(files)).rejects.toThrow(message);
  });

  test.each<[string, unknown, string]>([
    ["missing", undefined, AUDIO_ERRORS.load],
    ["for another text", timingDocument({ text_sha256: "e".repeat(64) }), AUDIO_ERRORS.timingsMismatch],
    ["overlapping", timingDocument({ verses: { ...timingDocument().verses, "3JN.1.2": { start: 3, end: 9 } } }), AUDIO_ERRORS.invalidTiming],
  ])("timings %s: the recording stays, following and seeking go", async (_, timing, message) => {
    const files: Record<string, unknown> = { [`${RELEASE}manifest.json`]: manifestDocument() };
    if (timing !== undefined) files[`${RELEASE}${ENTRY.verseTimingPath}`] = timing;
    const audio = await load(files);
    expect(audio.recordingUrl).toBe(`${RELEASE}${ENTRY.path}`);
    expect(audio.timings).toEqual({ status: "failed", message });
  });

  test("every load reads the manifest again", async () => {
    const fetch = fetchFrom({ [`${RELEASE}manifest.json`]: manifestDocument() });
    const options = { origin: ORIGIN, fetch, timedTextSha256: TEXT_SHA256 };
    await loadChapterAudio(CHAPTER, options);
    await loadChapterAudio(CHAPTER, options);
    expect(fetch.mock.calls.filter(([path]) => path === `${RELEASE}manifest.json`)).toHaveLength(2);
  });

  test("a cancelled load rejects with the signal's reason, not a user sentence", async () => {
    const abort = new AbortController();
    abort.abort(new Error("closed"));
    const fetch = fetchFrom({});
    await expect(loadChapterAudio(CHAPTER, { origin: ORIGIN, fetch, signal: abort.signal })).rejects.toThrow("closed");
    expect(fetch).not.toHaveBeenCalled();
  });
});
