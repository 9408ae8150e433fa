// The Hebrew lexicon release: the key index, Strong's and BDB entries, and the lookup of a
// lemma key's entries.
import { ContentError } from "../content/contentError";
import { asList, asRecord } from "../content/documentChecks";
import type { ContentFetch } from "../content/loadDocument";
import { PendingValue } from "../content/pendingCache";
import { ReleaseLoader } from "../content/releaseLoader";
import { hasRelease, releaseProfile, type ReleaseProfile } from "../content/releaseProfile";
import { isLemmaKey } from "./lemmaKey";

export const LEXICON_ROOT = "lexical";
export const LEXICON_RELEASE_ID = "hebrew-lexicon-2026-10-14-v1";

export const LEXICON_MESSAGES = {
  load: "Hebrew dictionary data could not be loaded.",
  mismatch: "Hebrew dictionary release mismatch.",
  unknownKey: "Unknown Hebrew dictionary key.",
  entryMismatch: "Hebrew dictionary entry mismatch.",
} as const;

export interface LexiconIndexRow {
  readonly key: string;
  readonly strong: string | null;
  readonly lexical: string | null;
  readonly bdb: string | null;
  readonly headword: string;
  readonly transliteration: string;
  readonly gloss: string;
  readonly language: "heb" | "arc";
  readonly mappingNote: string;
}

export interface StrongsEntry {
  readonly id: string;
  readonly headword: string;
  readonly language: string;
  readonly transliteration: string;
  readonly pronunciation: string;
  readonly derivation: string;
  readonly definition: string;
  readonly usage: string;
  readonly notes: readonly string[];
}

export interface BdbEntry {
  readonly id: string;
  readonly paragraphs: readonly string[];
}

export interface DictionaryLookup {
  readonly row: LexiconIndexRow | null;
  readonly strongs: StrongsEntry | null;
  readonly bdb: BdbEntry | null;
}

// Entry names become file names: only the identifier shapes of the release are followed.
const STRONGS_ID = /^H[1-9]\d*$/;
const BDB_ID = /^[a-z]{1,2}\.[a-z]{2}\.[a-z]{2}$/;

const EMPTY_LOOKUP: DictionaryLookup = { row: null, strongs: null, bdb: null };

function lexiconDocument(document: unknown): Record<string, unknown> {
  const record = asRecord(document, LEXICON_MESSAGES.mismatch);
  if (record.releaseId !== LEXICON_RELEASE_ID) throw new ContentError(LEXICON_MESSAGES.mismatch);
  return record;
}

function checkIndex(document: unknown): readonly LexiconIndexRow[] {
  return asList(lexiconDocument(document).entries, LEXICON_MESSAGES.load) as LexiconIndexRow[];
}

function checkEntry<T extends { id: string }>(document: unknown, id: string): T {
  const entry = lexiconDocument(document);
  if (entry.id !== id) throw new ContentError(LEXICON_MESSAGES.entryMismatch);
  return entry as unknown as T;
}

function checkBdb(document: unknown, id: string): BdbEntry {
  const entry = checkEntry<BdbEntry>(document, id);
  asList(entry.paragraphs, LEXICON_MESSAGES.load);
  return entry;
}

export interface HebrewLexicon {
  readonly installed: boolean;
  /** Every row of the key index, in key order. */
  index(): Promise<readonly LexiconIndexRow[]>;
  lookup(key: string): Promise<DictionaryLookup>;
}

export interface HebrewLexiconOptions {
  readonly fetch?: ContentFetch;
  readonly profile?: ReleaseProfile;
}

export function createHebrewLexicon(options: HebrewLexiconOptions = {}): HebrewLexicon {
  const files = new ReleaseLoader({
    root: LEXICON_ROOT,
    releaseId: LEXICON_RELEASE_ID,
    messages: { load: LEXICON_MESSAGES.load },
    ...(options.fetch ? { fetch: options.fetch } : {}),
  });
  const index = new PendingValue<readonly LexiconIndexRow[]>();
  const loadIndex = () => index.get(() => files.load("index.json", checkIndex));
  return {
    installed: hasRelease(LEXICON_ROOT, LEXICON_RELEASE_ID, options.profile ?? releaseProfile),
    index: loadIndex,
    async lookup(key) {
      if (!isLemmaKey(key)) throw new ContentError(LEXICON_MESSAGES.unknownKey);
      const rows = await loadIndex();
      const row = rows.find((entry) => entry.key === key);
      if (row === undefined) return EMPTY_LOOKUP;
      if ((row.strong !== null && !STRONGS_ID.test(row.strong)) || (row.bdb !== null && !BDB_ID.test(row.bdb))) {
        throw new ContentError(LEXICON_MESSAGES.entryMismatch);
      }
      const [strongs, bdb] = await Promise.all([
        row.strong === null ? null : files.load(`strongs/${row.strong}.json`, (document) => checkEntry<StrongsEntry>(document, row.strong!)),
        row.bdb === null ? null : files.load(`bdb/${row.bdb}.json`, (document) => checkBdb(document, row.bdb!)),
      ]);
      return { row, strongs, bdb };
    },
  };
}

let shared: HebrewLexicon | undefined;

/** The run's lexicon over the packaged content. */
export function hebrewLexicon(): HebrewLexicon {
  shared ??= createHebrewLexicon();
  return shared;
}
