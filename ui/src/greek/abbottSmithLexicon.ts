// The Abbott-Smith lexicon: file and index loaders, and the verified entries of a headword.
import { ContentError } from "../content/contentError";
import type { ContentFetch } from "../content/loadDocument";
import { ReleaseLoader } from "../content/releaseLoader";
import { hasRelease, releaseCount, releaseProfile, type ReleaseProfile } from "../content/releaseProfile";
import { sourceIdentifiers } from "./strongsNumbers";
import { isObject, isStringList } from "./jsonShapes";

export const ABBOTT_SMITH_ROOT = "lexical";
export const ABBOTT_SMITH_RELEASE_ID = "abbott-smith-1922-2026-10-14-v1";

export const ABBOTT_SMITH_MESSAGES = {
  load: "Abbott-Smith could not be loaded.",
  mismatch: "Abbott-Smith release mismatch.",
  incompleteIndex: "Incomplete Abbott-Smith index.",
  invalidReference: "Invalid Abbott-Smith entry reference.",
  entryMismatch: "Abbott-Smith entry mismatch.",
  notInstalled: "The Abbott-Smith lexicon is not installed in this build.",
} as const;

export interface AbbottSmithReference {
  readonly id: string;
  readonly shard: string;
  readonly headword: string;
  readonly strongs: readonly string[];
}

export interface AbbottSmithIndex {
  readonly releaseId: string;
  readonly entryCount: number;
  readonly headwords: Readonly<Record<string, readonly AbbottSmithReference[]>>;
}

export interface AbbottSmithEntry {
  readonly id: string;
  readonly sourceKey: string;
  readonly headwords: readonly string[];
  readonly strongs: readonly string[];
  readonly paragraphs: readonly string[];
  readonly historicalNtCounts: readonly string[];
}

interface Shard {
  readonly releaseId: string;
  readonly entries: Readonly<Record<string, unknown>>;
}

export interface AbbottSmithLexicon {
  /** Whether this build holds the lexicon; without it nothing is requested. */
  readonly installed: boolean;
  /** A parsed file of the release (index or shard), one pending result per path. */
  loadFile(relativePath: string): Promise<unknown>;
  index(): Promise<AbbottSmithIndex>;
  /** The verified entries of a lemma, narrowed by the raw Strong's field when one is given. */
  entries(lemma: string, strongs: string | null): Promise<AbbottSmithEntry[]>;
}

const sameList = (a: readonly string[], b: readonly string[]): boolean => a.length === b.length && a.every((item, i) => item === b[i]);

function verifiedEntry(shard: Shard, reference: AbbottSmithReference): AbbottSmithEntry {
  const entry = Object.hasOwn(shard.entries, reference.id) ? shard.entries[reference.id] : undefined;
  const valid =
    isObject(entry) &&
    entry.id === reference.id &&
    isStringList(entry.strongs) &&
    sameList(entry.strongs, reference.strongs) &&
    isStringList(entry.paragraphs) &&
    entry.paragraphs.length > 0 &&
    isStringList(entry.headwords) &&
    entry.headwords.length > 0 &&
    isStringList(entry.historicalNtCounts ?? []);
  if (!valid) throw new ContentError(ABBOTT_SMITH_MESSAGES.entryMismatch);
  return { ...(entry as unknown as AbbottSmithEntry), historicalNtCounts: (entry.historicalNtCounts as string[] | undefined) ?? [] };
}

/** A lexicon of its own; a release the profile lacks is never requested. */
export function createAbbottSmithLexicon(options: { fetch?: ContentFetch; profile?: ReleaseProfile } = {}): AbbottSmithLexicon {
  const profile = options.profile ?? releaseProfile;
  const expectedCount = releaseCount(`${ABBOTT_SMITH_ROOT}/${ABBOTT_SMITH_RELEASE_ID}`, "entryCount", profile);
  const installed = hasRelease(ABBOTT_SMITH_ROOT, ABBOTT_SMITH_RELEASE_ID, profile) && expectedCount !== undefined;
  const loader = new ReleaseLoader({
    root: ABBOTT_SMITH_ROOT,
    releaseId: ABBOTT_SMITH_RELEASE_ID,
    messages: { load: ABBOTT_SMITH_MESSAGES.load },
    ...(options.fetch ? { fetch: options.fetch } : {}),
  });

  const loadFile = (relativePath: string): Promise<unknown> => {
    if (!installed) return Promise.reject(new ContentError(ABBOTT_SMITH_MESSAGES.notInstalled));
    return loader.load(relativePath, (document) => {
      if (!isObject(document) || document.releaseId !== ABBOTT_SMITH_RELEASE_ID) throw new ContentError(ABBOTT_SMITH_MESSAGES.mismatch);
      return document;
    });
  };

  async function index(): Promise<AbbottSmithIndex> {
    const document = (await loadFile("index.json")) as Record<string, unknown>;
    if (document.entryCount !== expectedCount || !isObject(document.headwords)) {
      throw new ContentError(ABBOTT_SMITH_MESSAGES.incompleteIndex);
    }
    return document as unknown as AbbottSmithIndex;
  }

  async function entries(lemma: string, strongs: string | null): Promise<AbbottSmithEntry[]> {
    const { headwords } = await index();
    const key = lemma.normalize("NFC").toLowerCase();
    const candidates = Object.hasOwn(headwords, key) ? (headwords[key] ?? []) : [];
    const numbers = new Set(sourceIdentifiers(strongs));
    const kept = candidates.filter(
      (reference) =>
        numbers.size === 0 || !Array.isArray(reference.strongs) || reference.strongs.length === 0 || reference.strongs.some((id) => numbers.has(id)),
    );
    return Promise.all(
      kept.map(async (reference) => {
        if (!/^a[0-9]{5}$/.test(String(reference.id)) || !/^[0-9]{2}$/.test(String(reference.shard)) || !isStringList(reference.strongs)) {
          throw new ContentError(ABBOTT_SMITH_MESSAGES.invalidReference);
        }
        const shard = (await loadFile(`entries/${reference.shard}.json`)) as Record<string, unknown>;
        if (!isObject(shard.entries)) throw new ContentError(ABBOTT_SMITH_MESSAGES.entryMismatch);
        return verifiedEntry(shard as unknown as Shard, reference);
      }),
    );
  }

  return { installed, loadFile, index, entries };
}

let shared: AbbottSmithLexicon | null = null;

/** The run's Abbott-Smith lexicon: each file is fetched once while it succeeds. */
export function abbottSmithLexicon(): AbbottSmithLexicon {
  shared ??= createAbbottSmithLexicon();
  return shared;
}
