// The SILHA contextual gloss release: every file verified against its pinned digest, chapter
// and verse checks, and the resolution of a verse's glosses for its analysis tokens.
import { ContentError } from "../content/contentError";
import { asList, asRecord } from "../content/documentChecks";
import type { ContentFetch } from "../content/loadDocument";
import { ReleaseLoader } from "../content/releaseLoader";
import { pinnedDigest, releaseProfile, type ReleaseProfile } from "../content/releaseProfile";
import type { HebrewToken } from "./corpusDocuments";
import { CORPUS_RELEASE_ID } from "./corpusRelease";

export const GLOSS_ROOT = "analysis";
export const GLOSS_RELEASE_ID = "sil-hebrew-glosses-2026-10-28-v1";
export const GLOSS_MANIFEST_PATH = `/${GLOSS_ROOT}/${GLOSS_RELEASE_ID}/manifest.json`;

export const GLOSS_MESSAGES = {
  load: "SILHA contextual glosses could not be loaded.",
  integrity: "SILHA contextual gloss integrity check failed.",
  release: "SILHA contextual gloss release mismatch.",
  manifest: "SILHA contextual gloss manifest mismatch.",
  unknownChapter: "Unknown Hebrew gloss chapter.",
  chapter: "SILHA contextual gloss chapter mismatch.",
  verse: "SILHA contextual gloss verse mismatch.",
  inventory: "SILHA contextual gloss token inventory mismatch.",
  token: "SILHA contextual gloss token mismatch.",
  notInstalled: "SILHA contextual glosses are not installed in this build. Hebrew text and OSHB analysis remain available.",
} as const;

export interface GlossPart {
  readonly id?: string;
  readonly text: string;
  readonly gloss: string;
}

interface GlossToken {
  readonly id: string;
  readonly surface: string;
  readonly language: string;
  readonly parts: readonly GlossPart[];
}

interface GlossVerse {
  readonly reference: string;
  readonly status: string;
  readonly tokens: readonly GlossToken[];
}

export interface GlossChapter {
  readonly code: string;
  readonly chapter: number;
  readonly verses: readonly GlossVerse[];
}

interface GlossManifest {
  readonly chapters: Readonly<Record<string, { path: string; sha256: string }>>;
}

export type GlossStatus = "matched" | "blank" | "unmatched";

export interface GlossRow {
  readonly status: GlossStatus;
  readonly parts: readonly GlossPart[];
}

/** Token id -> gloss row. */
export type GlossRows = ReadonlyMap<string, GlossRow>;

function glossDocument(document: unknown): Record<string, unknown> {
  const record = asRecord(document, GLOSS_MESSAGES.release);
  if (record.releaseId !== GLOSS_RELEASE_ID || record.baseRelease !== CORPUS_RELEASE_ID) throw new ContentError(GLOSS_MESSAGES.release);
  return record;
}

function checkManifest(document: unknown): GlossManifest {
  const manifest = glossDocument(document);
  if (manifest.schemaVersion !== 1 || manifest.field !== "gloss") throw new ContentError(GLOSS_MESSAGES.manifest);
  return { chapters: asRecord(manifest.chapters, GLOSS_MESSAGES.manifest) as GlossManifest["chapters"] };
}

function checkChapter(document: unknown, code: string, chapter: number): GlossChapter {
  const file = glossDocument(document);
  if (file.code !== code || file.chapter !== chapter || !Array.isArray(file.verses)) throw new ContentError(GLOSS_MESSAGES.chapter);
  return file as unknown as GlossChapter;
}

export interface GlossLoader {
  /** Whether this build pins the release; without it nothing is requested. */
  readonly installed: boolean;
  chapter(code: string, chapter: number): Promise<GlossChapter>;
}

export interface GlossLoaderOptions {
  readonly fetch?: ContentFetch;
  readonly profile?: ReleaseProfile;
}

/** Whether the build pins the gloss release's manifest (only then is anything requested). */
export function glossesInstalled(profile: ReleaseProfile = releaseProfile): boolean {
  return pinnedDigest(GLOSS_MANIFEST_PATH, profile) !== undefined;
}

export function createGlossLoader(options: GlossLoaderOptions = {}): GlossLoader {
  const manifestDigest = pinnedDigest(GLOSS_MANIFEST_PATH, options.profile ?? releaseProfile);
  const files = new ReleaseLoader({
    root: GLOSS_ROOT,
    releaseId: GLOSS_RELEASE_ID,
    messages: { load: GLOSS_MESSAGES.load, integrity: GLOSS_MESSAGES.integrity },
    ...(options.fetch ? { fetch: options.fetch } : {}),
  });
  return {
    installed: manifestDigest !== undefined,
    async chapter(code, chapter) {
      if (!/^[A-Z0-9]{3}$/.test(code) || !Number.isInteger(chapter) || chapter < 1) throw new ContentError(GLOSS_MESSAGES.unknownChapter);
      if (manifestDigest === undefined) throw new ContentError(GLOSS_MESSAGES.notInstalled);
      const manifest = await files.load("manifest.json", checkManifest, { expectedSha256: manifestDigest });
      const entry = Object.hasOwn(manifest.chapters, `${code}.${chapter}`) ? manifest.chapters[`${code}.${chapter}`] : undefined;
      if (entry === undefined || entry.path !== `${code}/${chapter}.json` || typeof entry.sha256 !== "string") {
        throw new ContentError(GLOSS_MESSAGES.unknownChapter);
      }
      return files.load(entry.path, (document) => checkChapter(document, code, chapter), { expectedSha256: entry.sha256 });
    },
  };
}

function tokenMatches(gloss: GlossToken, token: Pick<HebrewToken, "id" | "surface" | "language">): boolean {
  if (gloss.id !== token.id || gloss.surface !== token.surface || gloss.language !== token.language) return false;
  const parts = Array.isArray(gloss.parts) ? gloss.parts : [];
  return parts.length > 0 && parts.every((part) => typeof part.gloss === "string" && typeof part.text === "string") && parts.map((part) => part.text).join("") === token.surface;
}

/** The gloss rows of one verse's tokens; one token that does not match fails the verse. */
export function resolveVerseGlosses(chapter: GlossChapter, reference: string, tokens: ReadonlyArray<Pick<HebrewToken, "id" | "surface" | "language">>): Map<string, GlossRow> {
  const found = chapter.verses.filter((verse) => verse.reference === reference);
  if (found.length !== 1) throw new ContentError(GLOSS_MESSAGES.verse);
  const verse = found[0]!;
  const glossTokens = asList(verse.tokens, GLOSS_MESSAGES.inventory) as GlossToken[];
  if (verse.status === "unmatched" && glossTokens.length === 0) {
    return new Map(tokens.map((token) => [token.id, { status: "unmatched", parts: [] }]));
  }
  if (verse.status !== "matched" || glossTokens.length !== tokens.length || new Set(glossTokens.map((token) => token.id)).size !== glossTokens.length) {
    throw new ContentError(GLOSS_MESSAGES.inventory);
  }
  const rows = new Map<string, GlossRow>();
  tokens.forEach((token, index) => {
    const gloss = glossTokens[index]!;
    if (!tokenMatches(gloss, token)) throw new ContentError(GLOSS_MESSAGES.token);
    rows.set(token.id, { status: gloss.parts.some((part) => part.gloss !== "") ? "matched" : "blank", parts: gloss.parts });
  });
  return rows;
}

export interface GlossVerseRequest {
  readonly reference: string;
  readonly tokens: ReadonlyArray<Pick<HebrewToken, "id" | "surface" | "language">>;
}

/** The rows of every verse of a passage, merged; any failing verse fails the whole request. */
export async function glossesForVerses(loader: GlossLoader, verses: readonly GlossVerseRequest[]): Promise<GlossRows> {
  const maps = await Promise.all(
    verses.map(async ({ reference, tokens }) => {
      const [code = "", chapter = ""] = reference.split(".");
      return resolveVerseGlosses(await loader.chapter(code, /^\d+$/.test(chapter) ? Number(chapter) : Number.NaN), reference, tokens);
    }),
  );
  return new Map(maps.flatMap((map) => [...map]));
}

/** The short form of a row's parts: dots as blanks, "—" for an empty gloss, joined by " · ". */
export function shortGloss(parts: readonly GlossPart[]): string {
  return parts.map((part) => (part.gloss === "" ? "—" : part.gloss.replaceAll(".", " "))).join(" · ");
}

/** The parts as the source writes them (dots kept). */
export function sourceNotation(parts: readonly GlossPart[]): string {
  return parts.map((part) => (part.gloss === "" ? "—" : part.gloss)).join(" · ");
}

let shared: GlossLoader | undefined;

/** The run's gloss loader over the packaged content. */
export function glossLoader(): GlossLoader {
  shared ??= createGlossLoader();
  return shared;
}
