// The original-language release this interface was built with: identifiers pinned here, the
// completeness counts of the packaged tree from the release profile.
import { NOT_INSTALLED_EDITION } from "../scripture/editionMessages";
import { hasRelease, releaseCount, releaseProfile, type ReleaseProfile } from "../content/releaseProfile";

export const CORPUS_ROOT = "corpus";
export const CORPUS_RELEASE_ID = "original-languages-2026-10-09-v1";
export const STUDIES_ROOT = "qv";
export const HEBREW_STUDIES_RELEASE_ID = "hebrew-studies-2026-11-07-v5";
export const HEBREW_STUDIES_SCHEMA_VERSION = 2;

export type SourceEditionId = "WLC" | "CVUL";

/** The source editions in picker order. */
export const SOURCE_EDITIONS: ReadonlyArray<{ id: SourceEditionId; name: string }> = [
  { id: "WLC", name: "Westminster Leningrad Codex · Hebrew / Aramaic" },
  { id: "CVUL", name: "Clementine Vulgate · Latin" },
];

export function isSourceEditionId(value: string): value is SourceEditionId {
  return value === "WLC" || value === "CVUL";
}

export const CORPUS_MESSAGES = {
  load: "This edition’s local data could not be loaded.",
  mismatch: "Original-language release mismatch.",
  inventory: "Incomplete source edition inventory.",
  bookNotIncluded: "This book is not included in the selected edition.",
  incompleteBook: "Incomplete source book.",
  studiesLoad: "The Hebrew study index could not be loaded.",
  studiesIncomplete: "Hebrew study inventory is incomplete.",
  tooManyVerses: "Choose up to 180 verses for Hebrew study.",
  chapterUnavailable: "This Hebrew source chapter is unavailable.",
  unknownKey: "Unknown Hebrew lemma key.",
  studiesNotInstalled: "Authored Hebrew word studies are not installed in this build.",
  partialTree: "Only part of this edition is installed in this build.",
  notInstalled: NOT_INSTALLED_EDITION,
} as const;

export interface EditionCounts {
  readonly books: number;
  readonly verses: number;
}

/** What the packaged tree holds of the corpus and the studies index. */
export interface CorpusInventory {
  readonly installed: boolean;
  /** Books and verses of an edition counted from the tree; null when it is not packaged. */
  editionCounts(editionId: SourceEditionId): EditionCounts | null;
  /** Article count of the Hebrew studies index; null when the studies release is not packaged. */
  readonly studiesCount: number | null;
  /** Whether the build packaged the edition's book file. */
  holdsBookFile(editionId: SourceEditionId, code: string): boolean;
}

export function corpusInventory(profile: ReleaseProfile = releaseProfile): CorpusInventory {
  const studies = hasRelease(STUDIES_ROOT, HEBREW_STUDIES_RELEASE_ID, profile)
    ? releaseCount(`${STUDIES_ROOT}/${HEBREW_STUDIES_RELEASE_ID}`, "articleCount", profile)
    : undefined;
  return {
    installed: hasRelease(CORPUS_ROOT, CORPUS_RELEASE_ID, profile),
    editionCounts(editionId) {
      const key = `${CORPUS_ROOT}/${CORPUS_RELEASE_ID}/${editionId}`;
      const books = releaseCount(key, "books", profile);
      const verses = releaseCount(key, "verses", profile);
      return books === undefined || verses === undefined ? null : { books, verses };
    },
    studiesCount: studies ?? null,
    holdsBookFile: (editionId, code) => profile.sourceBooks?.[editionId]?.includes(code) ?? false,
  };
}
