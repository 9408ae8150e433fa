// Background files: per chapter, the encyclopedia articles that cite its verses and where.
import { ContentError } from "../../content/contentError";
import { asList } from "../../content/documentChecks";
import { REFERENCE_MESSAGES, type ReferenceRelease } from "../annotations/referenceRelease";

export interface BackgroundRow {
  readonly work: string;
  readonly id: string;
  /** [verse of the chapter, paragraph of the article citing it]. */
  readonly matches: ReadonlyArray<readonly [number, number]>;
}

const isCount = (value: unknown): value is number => Number.isInteger(value) && (value as number) >= 0;

function checkRows(document: unknown): BackgroundRow[] {
  return asList(document, REFERENCE_MESSAGES.integrity).map((item) => {
    const row = item as Partial<Record<string, unknown>> | null;
    if (typeof row !== "object" || row === null || typeof row.work !== "string" || typeof row.id !== "string") {
      throw new ContentError(REFERENCE_MESSAGES.integrity);
    }
    const matches = asList(row.matches, REFERENCE_MESSAGES.integrity).map((pair) => {
      if (!Array.isArray(pair) || pair.length !== 2 || !isCount(pair[0]) || !isCount(pair[1])) throw new ContentError(REFERENCE_MESSAGES.integrity);
      return [pair[0], pair[1]] as const;
    });
    return { work: row.work, id: row.id, matches };
  });
}

/** The background rows of a chapter ("BOOK.C"); empty when the release has none for it. */
export async function loadBackground(release: ReferenceRelease, chapterKey: string, signal?: AbortSignal): Promise<BackgroundRow[]> {
  const path = `background/${chapterKey}.json`;
  if (!(await release.lists(path))) return [];
  return release.load(path, checkRows, signal);
}
