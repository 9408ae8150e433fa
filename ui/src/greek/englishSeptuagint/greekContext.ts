// The Greek context of an LXX2012 chapter: the full Greek source verses of its Greek chapters, for
// Explore Greek beside the English Septuagint. The source verses come from the Septuagint research
// release through the seam its subsystem installs; without it the Greek is not installed.
import { ContentError } from "../../content/contentError";
import type { AnalysisSegment } from "../greekToken";
import { GREEK_CONTEXT_UNAVAILABLE } from "../panel/studyModes";
import { SEPTUAGINT_NOT_INSTALLED } from "../septuagintAnalysis";
import { greekContextRefs } from "./greekChapters";
import type { Lxx2012Manifest } from "./lxx2012Documents";

export interface SeptuagintSourceVerses {
  /** The verses of a Greek source book, in source order. */
  bookVerses(bookId: string): Promise<readonly { readonly sourceRef: string }[]>;
  /** The full segment of a source verse. */
  sourceVerse(sourceRef: string): Promise<AnalysisSegment>;
}

let installed: SeptuagintSourceVerses | null = null;

/** Called once by the Septuagint research subsystem when its release is part of the build. */
export function installSeptuagintSourceVerses(implementation: SeptuagintSourceVerses): void {
  installed = implementation;
}

export function septuagintSourceVerses(): SeptuagintSourceVerses | null {
  return installed;
}

/** The chapter's Greek source verses, all asked for at once. */
export async function loadGreekContext(
  manifest: () => Promise<Lxx2012Manifest>,
  code: string,
  chapter: number,
  source: SeptuagintSourceVerses | null = septuagintSourceVerses(),
): Promise<readonly AnalysisSegment[]> {
  if (source === null) throw new ContentError(SEPTUAGINT_NOT_INSTALLED);
  const row = (await manifest()).books.find((book) => book.code === code);
  if (row === undefined || !row.chapters.includes(chapter)) throw new ContentError(GREEK_CONTEXT_UNAVAILABLE);
  const refs = greekContextRefs(code, chapter, await source.bookVerses(row.greekBook));
  return Promise.all(refs.map((ref) => source.sourceVerse(ref)));
}
