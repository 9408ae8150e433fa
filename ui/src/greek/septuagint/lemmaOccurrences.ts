// Occurrences of a lemma index entry on either side, and the exact spans of a page of them: New
// Testament rows through the Nestle lemma files and occurrence resolution, Septuagint rows from the
// compact source books, checked against their source verses.
import { analysisError } from "../analysisMessages";
import type { GreekAnalysis } from "../greekAnalysis";
import type { LemmaIndexEntry, ResearchFiles } from "./researchFiles";
import { SEPTUAGINT_MESSAGES } from "./septuagintMessages";

export type OccurrenceSide = "nt" | "lxx";

export interface LemmaOccurrence {
  readonly tokenId: string;
  readonly sourceRef: string;
  readonly sourceLabel?: string;
  /** The English reference; absent for source-only verses. */
  readonly anchor?: string;
  /** Book code (New Testament) or source book id (Septuagint). */
  readonly sourceBook: string;
  readonly chapterPath?: string | null;
  readonly surface: string;
  readonly text: string;
  readonly start: number;
  readonly end: number;
}

export interface OccurrenceSpan {
  readonly tokenId: string;
  readonly start: number;
  readonly end: number;
}

const nfc = (text: string): string => text.normalize("NFC");

async function newTestamentRows(entry: LemmaIndexEntry, analysis: Pick<GreekAnalysis, "lemma">): Promise<LemmaOccurrence[]> {
  const files = await Promise.all(entry.nt.map((lemma) => analysis.lemma(lemma.id).then((file) => ({ file, lemma }))));
  return files.flatMap(({ file, lemma }) => {
    if (file.hits.length !== lemma.count || nfc(file.lemma) !== nfc(entry.lemma)) throw analysisError(SEPTUAGINT_MESSAGES.ntInventory);
    return file.hits.map((hit) => ({ ...hit, sourceBook: hit.anchor.split(".")[0] ?? "", start: 0, end: 0 }));
  });
}

async function septuagintRows(entry: LemmaIndexEntry, research: ResearchFiles): Promise<LemmaOccurrence[]> {
  if (entry.lxx === null) return [];
  const lemma = nfc(entry.lemma);
  const books = Object.entries(entry.lxx.books);
  const perBook = await Promise.all(
    books.map(async ([bookId, count]) => {
      const rows: LemmaOccurrence[] = [];
      for (const verse of await research.book(bookId)) {
        for (const [surface, tokenLemma, , , start, end, tokenId] of verse.tokens) {
          if (nfc(tokenLemma) !== lemma) continue;
          rows.push({
            tokenId,
            sourceRef: verse.sourceRef,
            sourceLabel: verse.sourceLabel,
            ...(verse.anchors[0] !== undefined ? { anchor: verse.anchors[0] } : {}),
            sourceBook: bookId,
            chapterPath: verse.chapterPath,
            surface,
            text: verse.text,
            start,
            end,
          });
        }
      }
      if (rows.length !== count) throw analysisError(SEPTUAGINT_MESSAGES.lxxInventory);
      return rows;
    }),
  );
  const rows = perBook.flat();
  if (rows.length !== entry.lxx.count) throw analysisError(SEPTUAGINT_MESSAGES.lxxTotal);
  return rows;
}

export function lemmaOccurrences(
  entry: LemmaIndexEntry,
  side: OccurrenceSide,
  research: ResearchFiles,
  analysis: Pick<GreekAnalysis, "lemma">,
): Promise<LemmaOccurrence[]> {
  return side === "nt" ? newTestamentRows(entry, analysis) : septuagintRows(entry, research);
}

/** The exact spans of the rows of one page. */
export async function highlightOccurrences(
  rows: readonly LemmaOccurrence[],
  side: OccurrenceSide,
  research: ResearchFiles,
  analysis: Pick<GreekAnalysis, "resolveOccurrences">,
): Promise<OccurrenceSpan[]> {
  if (side === "nt") {
    const placed = rows.filter((row) => row.anchor !== undefined);
    const resolved = await analysis.resolveOccurrences(placed.map(({ tokenId, sourceRef, text, surface }) => ({ tokenId, sourceRef, text, surface })));
    return resolved.map(({ tokenId, start, end }) => ({ tokenId, start, end }));
  }
  return Promise.all(
    rows.map(async (row) => {
      const { segment } = await research.sourceVerse(row.sourceRef);
      const token = segment.tokens.find((candidate) => candidate.id === row.tokenId);
      if (!token || segment.text !== row.text || token.surface !== row.surface || token.start !== row.start || token.end !== row.end) {
        throw analysisError(SEPTUAGINT_MESSAGES.highlight);
      }
      return { tokenId: row.tokenId, start: row.start, end: row.end };
    }),
  );
}
