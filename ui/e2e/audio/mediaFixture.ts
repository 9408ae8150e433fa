// A media release made by the tests from the sample tree's BSB text: each verse spoken by
// espeak-ng, the chapter encoded to MP3 by lame, the verse timings taken from the spoken lengths,
// and the manifest with the recording's SHA-256 and length. Nothing in it is typed by hand.
import { spawnSync } from "node:child_process";
import { createHash } from "node:crypto";
import { cpSync, existsSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import type { Page } from "playwright-core";
import { timedTextSha256 } from "../../scripts/write-release-profile.mjs";
import { bookByCode } from "../../src/scripture/canon";
import type { ChapterFile } from "../../src/scripture/chapterData";
import { MEDIA_RELEASE_FOLDER } from "../../src/reader/audio/mediaRelease";
import { chapterVerseIds } from "../../src/reader/audio/verseTimings";
import { makeTempDir, SAMPLE_CONTENT_DIR } from "../harness";

const ESPEAK = "/usr/bin/espeak-ng";
const LAME = "/usr/bin/lame";
const BSB_RELEASES = ["bsb-2026-09-05-m2-v1", "bsb-ot-2026-10-07-v1"];
// Spoken a little faster than espeak-ng's default so the recordings stay short.
const WORDS_PER_MINUTE = "200";

export interface ChapterRecording {
  readonly reference: string;
  readonly durationSeconds: number;
  readonly timings: Readonly<Record<string, { start: number; end: number }>>;
}

export interface MediaRelease {
  /** The folder that stands for the site root: it holds media/bsb-varlo-…/. */
  readonly root: string;
  readonly chapters: readonly ChapterRecording[];
}

function run(command: string, args: readonly string[]): void {
  if (!existsSync(command)) throw new Error(`${command} is missing: run scripts/setup`);
  const result = spawnSync("nice", ["-n", "10", command, ...args], { encoding: "utf8" });
  if (result.status !== 0) throw new Error(`${command} failed (${result.status ?? result.signal}): ${result.stderr}`);
}

function readChapter(book: string, chapter: number): ChapterFile {
  for (const release of BSB_RELEASES) {
    const file = join(SAMPLE_CONTENT_DIR, "corpus", release, book, `${chapter}.json`);
    if (existsSync(file)) return JSON.parse(readFileSync(file, "utf8")) as ChapterFile;
  }
  throw new Error(`The sample tree has no BSB ${book} ${chapter}`);
}

interface Pcm {
  readonly format: Buffer;
  readonly sampleRate: number;
  readonly bytesPerSecond: number;
  readonly data: Buffer;
}

/** The format chunk and samples of a RIFF/WAVE file. */
function readWave(file: string): Pcm {
  const bytes = readFileSync(file);
  if (bytes.toString("ascii", 0, 4) !== "RIFF" || bytes.toString("ascii", 8, 12) !== "WAVE") throw new Error(`${file} is not a WAVE file`);
  let format: Buffer | null = null;
  for (let offset = 12; offset + 8 <= bytes.length; ) {
    const id = bytes.toString("ascii", offset, offset + 4);
    // espeak-ng writes its data size as unknown when streaming; the samples then run to the end.
    const declared = bytes.readUInt32LE(offset + 4);
    const size = Math.min(declared, bytes.length - offset - 8);
    const body = bytes.subarray(offset + 8, offset + 8 + size);
    if (id === "fmt ") format = body;
    if (id === "data") {
      if (format === null) throw new Error(`${file} has samples before its format`);
      return { format, sampleRate: format.readUInt32LE(4), bytesPerSecond: format.readUInt32LE(8), data: body };
    }
    offset += 8 + size + (size % 2);
  }
  throw new Error(`${file} has no samples`);
}

function writeWave(file: string, format: Buffer, data: Buffer): void {
  const header = Buffer.alloc(12 + 8 + format.length + 8);
  header.write("RIFF", 0, "ascii");
  header.writeUInt32LE(header.length - 8 + data.length, 4);
  header.write("WAVE", 8, "ascii");
  header.write("fmt ", 12, "ascii");
  header.writeUInt32LE(format.length, 16);
  format.copy(header, 20);
  header.write("data", 20 + format.length, "ascii");
  header.writeUInt32LE(data.length, 24 + format.length);
  writeFileSync(file, Buffer.concat([header, data]));
}

const milliseconds = (seconds: number) => Math.round(seconds * 1000) / 1000;
const sha256 = (bytes: Buffer) => createHash("sha256").update(bytes).digest("hex");

/** Speaks, encodes and times each chapter, and writes the release's manifest. */
export function makeMediaRelease(chapters: ReadonlyArray<readonly [book: string, chapter: number]>): MediaRelease {
  const root = makeTempDir("media");
  const release = join(root, MEDIA_RELEASE_FOLDER);
  const work = makeTempDir("speech");
  const textDigest = timedTextSha256(SAMPLE_CONTENT_DIR);
  if (textDigest === null) throw new Error("The sample tree has no BSB text");
  const entries: object[] = [];
  const recordings: ChapterRecording[] = [];

  for (const [book, chapterNumber] of chapters) {
    const chapter = readChapter(book, chapterNumber);
    const bookRecord = bookByCode(book);
    if (!bookRecord) throw new Error(`Unknown book ${book}`);
    const verseIds = chapterVerseIds(chapter);
    const spoken = chapter.segments.filter((segment) => segment.text.trim() !== "");
    const pieces: Pcm[] = spoken.map((segment, index) => {
      const wave = join(work, `${book}-${chapterNumber}-${index}.wav`);
      run(ESPEAK, ["-v", "en-us", "-s", WORDS_PER_MINUTE, "-w", wave, segment.text]);
      return readWave(wave);
    });
    const format = pieces[0]!.format;
    const bytesPerSecond = pieces[0]!.bytesPerSecond;
    const timings: Record<string, { start: number; end: number }> = {};
    let elapsed = 0;
    pieces.forEach((piece, index) => {
      const length = piece.data.length / bytesPerSecond;
      timings[verseIds[index]!] = { start: milliseconds(elapsed), end: milliseconds(elapsed + length) };
      elapsed += length;
    });
    const durationSeconds = Math.round(elapsed * 1e6) / 1e6;

    const wave = join(work, `${book}-${chapterNumber}.wav`);
    writeWave(wave, format, Buffer.concat(pieces.map((piece) => piece.data)));
    const folder = `${String(bookRecord.order + 1).padStart(2, "0")}-${bookRecord.name.toLowerCase().replace(/[^a-z0-9]+/g, "-")}`;
    const path = `audio/${folder}/${book.toLowerCase()}-${chapterNumber}.mp3`;
    const recording = join(release, path);
    mkdirSync(dirname(recording), { recursive: true });
    run(LAME, ["--quiet", "-m", "m", "-b", "48", wave, recording]);
    const recordingSha256 = sha256(readFileSync(recording));

    const reference = `${book}.${chapterNumber}`;
    const timingPath = `verse-timings/${book}/${chapterNumber}.json`;
    writeJson(join(release, timingPath), {
      schema_version: 1,
      translation: "BSB",
      reference,
      audio_sha256: recordingSha256,
      audio_path: path,
      duration_seconds: durationSeconds,
      text_release: chapter.releaseId,
      text_sha256: textDigest,
      verses: timings,
    });
    entries.push({
      reference,
      path,
      sha256: recordingSha256,
      verse_timing_path: timingPath,
      duration_seconds: durationSeconds,
      verse_count: verseIds.length,
    });
    recordings.push({ reference, durationSeconds, timings });
  }
  writeJson(join(release, "manifest.json"), { schema_version: 2, translation: "BSB", entries });
  return { root, chapters: recordings };
}

function writeJson(file: string, value: unknown): void {
  mkdirSync(dirname(file), { recursive: true });
  writeFileSync(file, JSON.stringify(value, null, 1));
}

/** A copy of the release with one timing file changed by `edit`. */
export function mediaVariant(media: MediaRelease, timingPath: string, edit: (timing: { verses: Record<string, { start: number; end: number }> }) => void): MediaRelease {
  const root = makeTempDir("media-variant");
  cpSync(media.root, root, { recursive: true });
  const file = join(root, MEDIA_RELEASE_FOLDER, timingPath);
  const timing = JSON.parse(readFileSync(file, "utf8"));
  edit(timing);
  writeJson(file, timing);
  return { root, chapters: media.chapters };
}

/**
 * Answers the page's requests below /media/ from a release folder, as the website would, with
 * byte ranges for the audio element; without a release every such request is "404 Not Found".
 * Records the paths asked for.
 */
export async function serveMedia(page: Page, origin: string, media: MediaRelease | null): Promise<string[]> {
  const asked: string[] = [];
  await page.route(new URL("/media/**", origin).href, async (route) => {
    const url = new URL(route.request().url());
    asked.push(url.pathname);
    const file = media && join(media.root, decodeURIComponent(url.pathname));
    if (!file || url.pathname.includes("..") || !existsSync(file)) {
      await route.fulfill({ status: 404, contentType: "text/plain", body: "Not Found" });
      return;
    }
    const body = readFileSync(file);
    const contentType = file.endsWith(".mp3") ? "audio/mpeg" : "application/json";
    const range = /^bytes=(\d+)-(\d*)$/.exec(route.request().headers()["range"] ?? "");
    if (!range) {
      await route.fulfill({ status: 200, contentType, headers: { "Accept-Ranges": "bytes" }, body });
      return;
    }
    const start = Number(range[1]);
    const end = range[2] ? Math.min(Number(range[2]), body.length - 1) : body.length - 1;
    await route.fulfill({
      status: 206,
      contentType,
      headers: { "Accept-Ranges": "bytes", "Content-Range": `bytes ${start}-${end}/${body.length}` },
      body: body.subarray(start, end + 1),
    });
  });
  return asked;
}
