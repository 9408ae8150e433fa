// The loader of the LXX2012 release: manifest, books, notice and search, each file requested once.
import { ContentError } from "../../content/contentError";
import type { ContentFetch } from "../../content/loadDocument";
import { PendingValue } from "../../content/pendingCache";
import { ReleaseLoader } from "../../content/releaseLoader";
import { releaseCount, releaseProfile, type ReleaseProfile } from "../../content/releaseProfile";
import { NOT_INSTALLED_EDITION } from "../../scripture/editionMessages";
import {
  checkBook,
  checkManifest,
  checkNotice,
  checkSearch,
  LXX2012_MESSAGES,
  LXX2012_RELEASE_ID,
  type Lxx2012Book,
  type Lxx2012Manifest,
  type Lxx2012Notice,
  type Lxx2012SearchVerse,
} from "./lxx2012Documents";

const ROOT = "corpus";

export interface Lxx2012Loader {
  manifest(): Promise<Lxx2012Manifest>;
  book(code: string): Promise<Lxx2012Book>;
  notice(): Promise<Lxx2012Notice>;
  /** Verses whose lower-cased text holds the trimmed, lower-cased query; of one book when given. */
  search(query: string, book?: string): Promise<Lxx2012SearchVerse[]>;
}

export interface Lxx2012LoaderOptions {
  readonly fetch?: ContentFetch;
  readonly profile?: ReleaseProfile;
}

const lower = (text: string) => text.toLocaleLowerCase("en-US");

export function createLxx2012Loader(options: Lxx2012LoaderOptions = {}): Lxx2012Loader {
  const profile = options.profile ?? releaseProfile;
  const files = new ReleaseLoader({ root: ROOT, releaseId: LXX2012_RELEASE_ID, messages: { load: LXX2012_MESSAGES.load }, ...(options.fetch ? { fetch: options.fetch } : {}) });
  const key = `${ROOT}/${LXX2012_RELEASE_ID}`;
  const books = releaseCount(key, "books", profile);
  const verses = releaseCount(key, "verses", profile);
  const searchText = new PendingValue<ReadonlyArray<{ verse: Lxx2012SearchVerse; lowered: string }>>();

  const manifest = () => {
    // Without the release in this build nothing is requested.
    if (books === undefined || verses === undefined) return Promise.reject(new ContentError(NOT_INSTALLED_EDITION));
    return files.load("manifest.json", (document) => checkManifest(document, { books, verses }));
  };

  return {
    manifest,
    async book(code) {
      // The book file is asked for beside the manifest; the manifest decides whether it counts.
      const bookFile = /^[A-Z0-9]{3}$/.test(code) ? files.load(`books/${code}.json`, (document) => document) : Promise.reject(new ContentError(LXX2012_MESSAGES.bookNotIncluded));
      const [listed, file] = await Promise.allSettled([manifest(), bookFile]);
      if (listed.status === "rejected") throw listed.reason;
      const row = listed.value.books.find((entry) => entry.code === code);
      if (row === undefined) throw new ContentError(LXX2012_MESSAGES.bookNotIncluded);
      if (file.status === "rejected") throw file.reason;
      return checkBook(file.value, row);
    },
    notice: () => files.load("notice.json", checkNotice),
    async search(query, book) {
      const wanted = lower(query.trim());
      if (wanted === "") return [];
      const all = await searchText.get(async () => (await files.load("search.json", checkSearch)).map((verse) => ({ verse, lowered: lower(verse.text) })));
      return all.filter((entry) => (book === undefined || entry.verse.book === book) && entry.lowered.includes(wanted)).map((entry) => entry.verse);
    },
  };
}

let shared: Lxx2012Loader | undefined;

/** The run's loader over the packaged content. */
export function lxx2012Loader(): Lxx2012Loader {
  shared ??= createLxx2012Loader();
  return shared;
}
