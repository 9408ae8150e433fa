// The loader of the original-language release: manifests, books, analysis, lemma index with the
// authored studies, occurrences, morphology, notice and source search.
import { ContentError } from "../content/contentError";
import type { ContentFetch } from "../content/loadDocument";
import { PendingCache, PendingValue } from "../content/pendingCache";
import { ReleaseLoader } from "../content/releaseLoader";
import { releaseProfile, type ReleaseProfile } from "../content/releaseProfile";
import {
  checkAnalysis,
  checkBookDocument,
  checkLemmaIndex,
  checkManifest,
  checkMorphology,
  checkNotice,
  checkOccurrences,
  checkSearchText,
  checkStudiesIndex,
  matchBookRow,
  type AnalysisChapter,
  type CorpusNotice,
  type EditionBook,
  type EditionManifest,
  type LemmaIndex,
  type LemmaOccurrences,
  type MorphologyTable,
  type SearchVerse,
} from "./corpusDocuments";
import {
  CORPUS_MESSAGES,
  CORPUS_RELEASE_ID,
  CORPUS_ROOT,
  corpusInventory,
  HEBREW_STUDIES_RELEASE_ID,
  HEBREW_STUDIES_SCHEMA_VERSION,
  STUDIES_ROOT,
  type CorpusInventory,
  type SourceEditionId,
} from "./corpusRelease";
import { foldSearchText, foldVerses, scanFolded, type FoldedVerse } from "./hebrewSearch";
import { loadHebrewStudy, type HebrewStudyFile } from "./hebrewStudyFile";
import { isLemmaKey } from "./lemmaKey";
import { studyPassageForChapter, studyPassageForRanges, type HebrewStudyPassage, type StudySources } from "./studyPassage";
import type { ReferenceRange } from "../scripture/references";

export interface HebrewCorpus {
  readonly inventory: CorpusInventory;
  manifest(editionId: SourceEditionId): Promise<EditionManifest>;
  book(editionId: SourceEditionId, code: string): Promise<EditionBook>;
  analysis(code: string, chapter: number): Promise<AnalysisChapter>;
  lemmaIndex(): Promise<LemmaIndex>;
  occurrences(key: string): Promise<LemmaOccurrences>;
  morphology(): Promise<MorphologyTable>;
  notice(): Promise<CorpusNotice>;
  search(editionId: SourceEditionId, query: string): Promise<SearchVerse[]>;
  /** One authored study, read afresh and checked against the studies index. */
  study(slug: string, signal: AbortSignal): Promise<HebrewStudyFile>;
  passageForRanges(ranges: readonly ReferenceRange[]): Promise<HebrewStudyPassage>;
  passageForChapter(code: string, chapter: number): Promise<HebrewStudyPassage>;
}

export interface HebrewCorpusOptions {
  readonly fetch?: ContentFetch;
  readonly profile?: ReleaseProfile;
}

export function createHebrewCorpus(options: HebrewCorpusOptions = {}): HebrewCorpus {
  const inventory = corpusInventory(options.profile ?? releaseProfile);
  const fetchOption = options.fetch ? { fetch: options.fetch } : {};
  const files = new ReleaseLoader({ root: CORPUS_ROOT, releaseId: CORPUS_RELEASE_ID, messages: { load: CORPUS_MESSAGES.load }, ...fetchOption });
  const studies = new ReleaseLoader({ root: STUDIES_ROOT, releaseId: HEBREW_STUDIES_RELEASE_ID, messages: { load: CORPUS_MESSAGES.studiesLoad }, ...fetchOption });
  const lemmaIndex = new PendingValue<LemmaIndex>();
  const folded = new PendingCache<FoldedVerse<SearchVerse>[]>();

  const manifest = (editionId: SourceEditionId) => {
    const counts = inventory.editionCounts(editionId);
    // Without the release in this build nothing is requested.
    if (!inventory.installed || counts === null) return Promise.reject(new ContentError(CORPUS_MESSAGES.notInstalled));
    return files.load(`${editionId}/manifest.json`, (document) => checkManifest(document, editionId, counts));
  };

  const bookFile = (editionId: SourceEditionId, code: string) => files.load(`${editionId}/books/${code}.json`, checkBookDocument);

  const book = async (editionId: SourceEditionId, code: string) => {
    // A book file the build holds is asked for together with the manifest; any other only once
    // the manifest lists it.
    const [listed, early] = await Promise.allSettled([manifest(editionId), inventory.holdsBookFile(editionId, code) ? bookFile(editionId, code) : null]);
    if (listed.status === "rejected") throw listed.reason;
    const row = listed.value.books.find((entry) => entry.code === code);
    if (row === undefined) throw new ContentError(CORPUS_MESSAGES.bookNotIncluded);
    if (early.status === "rejected") throw early.reason;
    return matchBookRow(early.value ?? (await bookFile(editionId, code)), row);
  };

  const analysis = (code: string, chapter: number) => files.load(`analysis/${code}/${chapter}.json`, (document) => checkAnalysis(document, code, chapter));

  const loadLemmaIndex = () =>
    lemmaIndex.get(async () => {
      const count = inventory.studiesCount;
      const [index, articles] = await Promise.all([
        files.load("hebrew-index.json", checkLemmaIndex),
        // Without the studies release nothing is asked for there: the index carries no studies.
        count === null
          ? Promise.resolve([])
          : studies.load("index.json", (document) => checkStudiesIndex(document, HEBREW_STUDIES_RELEASE_ID, HEBREW_STUDIES_SCHEMA_VERSION, count)),
      ]);
      return { ...index, articles };
    });

  const sources: StudySources = { wlcBook: (code) => book("WLC", code), analysis };

  return {
    inventory,
    manifest,
    book,
    analysis,
    lemmaIndex: loadLemmaIndex,
    occurrences(key) {
      if (!isLemmaKey(key)) return Promise.reject(new ContentError(CORPUS_MESSAGES.unknownKey));
      return files.load(`lemmas/${key}.json`, (document) => checkOccurrences(document, key));
    },
    morphology: () => files.load("morphology.json", checkMorphology),
    notice: () => files.load("notice.json", checkNotice),
    async search(editionId, query) {
      const foldedQuery = foldSearchText(query.trim());
      if (foldedQuery === "") return [];
      const verses = await folded.get(editionId, async () => foldVerses((await files.load(`${editionId}/search.json`, checkSearchText)).verses));
      return scanFolded(verses, foldedQuery);
    },
    study: (slug, signal) => loadHebrewStudy(slug, signal, options.fetch),
    passageForRanges: (ranges) => studyPassageForRanges(sources, ranges),
    passageForChapter: (code, chapter) => studyPassageForChapter(sources, code, chapter),
  };
}
