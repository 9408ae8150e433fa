// The Dodson Greek lexicon: its lookup file (one shared result for the run) and how a token
// finds its definition and word-study links.
import { ContentError } from "../content/contentError";
import type { ContentFetch } from "../content/loadDocument";
import { ReleaseLoader } from "../content/releaseLoader";
import { hasRelease, releaseProfile, type ReleaseProfile } from "../content/releaseProfile";
import type { GreekToken } from "./greekToken";
import { candidateNumbers } from "./strongsNumbers";
import { isObject } from "./jsonShapes";

export const DODSON_ROOT = "lexical";
export const DODSON_RELEASE_ID = "dodson-2010-v6";

export const DODSON_MESSAGES = {
  load: "Lexicon could not be loaded.",
  mismatch: "Lexicon release mismatch.",
  notInstalled: "The Dodson Greek lexicon is not installed in this build.",
} as const;

export interface DodsonEntry {
  readonly headword: string;
  readonly strongs: string;
  readonly orth: string;
  readonly brief: string;
  readonly full: string;
  readonly sourceId: string;
}

export interface WordStudyLinkRecord {
  readonly headword: string;
  readonly url: string;
  readonly access: string;
  readonly title: string;
}

export interface DodsonLookup {
  readonly releaseId: string;
  readonly entries: Readonly<Record<string, readonly DodsonEntry[]>>;
  readonly links: Readonly<Record<string, readonly WordStudyLinkRecord[]>>;
  readonly aliases: Readonly<Record<string, string>>;
}

export interface DodsonMatch {
  /** The one entry of the lemma named by the Strong's field; null with none or several. */
  readonly definition: DodsonEntry | null;
  readonly links: readonly WordStudyLinkRecord[];
}

function checkLookup(document: unknown): DodsonLookup {
  if (!isObject(document) || document.releaseId !== DODSON_RELEASE_ID || !isObject(document.entries) || !isObject(document.links)) {
    throw new ContentError(DODSON_MESSAGES.mismatch);
  }
  return { ...(document as unknown as DodsonLookup), aliases: isObject(document.aliases) ? (document.aliases as Record<string, string>) : {} };
}

export interface DodsonLoader {
  /** Whether this build holds the lexicon; without it nothing is requested. */
  readonly installed: boolean;
  lookup(): Promise<DodsonLookup>;
}

/** A loader of its own; a release the profile lacks is never requested. */
export function createDodsonLoader(options: { fetch?: ContentFetch; profile?: ReleaseProfile } = {}): DodsonLoader {
  const installed = hasRelease(DODSON_ROOT, DODSON_RELEASE_ID, options.profile ?? releaseProfile);
  const loader = new ReleaseLoader({
    root: DODSON_ROOT,
    releaseId: DODSON_RELEASE_ID,
    messages: { load: DODSON_MESSAGES.load },
    ...(options.fetch ? { fetch: options.fetch } : {}),
  });
  return {
    installed,
    lookup: () =>
      installed ? loader.load("lookup.json", checkLookup) : Promise.reject(new ContentError(DODSON_MESSAGES.notInstalled)),
  };
}

let shared: DodsonLoader | null = null;

/** The run's Dodson loader: the lookup file is fetched once while it succeeds. */
export function dodsonLoader(): DodsonLoader {
  shared ??= createDodsonLoader();
  return shared;
}

const own = <V>(record: Readonly<Record<string, V>>, key: string): V | undefined =>
  Object.hasOwn(record, key) ? record[key] : undefined;

/** The lookup key of a lemma: NFC, lower case. */
export const lemmaKey = (lemma: string): string => lemma.normalize("NFC").toLowerCase();

export function dodsonMatch(lookup: DodsonLookup, token: Pick<GreekToken, "lemma" | "strongs">): DodsonMatch {
  const key = lemmaKey(token.lemma);
  const candidates = new Set(candidateNumbers(token.strongs));
  const entries = (own(lookup.entries, key) ?? []).filter((entry) => candidates.has(entry.strongs));
  const linkKey = own(lookup.aliases, key) ?? key;
  return { definition: entries.length === 1 ? (entries[0] ?? null) : null, links: own(lookup.links, linkKey) ?? [] };
}
