// Search results: the focusable status, the hits with their words marked, and the pager.
import { useEffect, useRef, type ReactNode } from "react";
import { displayReference } from "../../scripture/references";
import { AppLink } from "../../shell/AppLink";
import { useLatestLoad } from "../useLatestLoad";
import { count } from "./explorerRules";
import { MarkedText } from "./MarkedText";
import type { ResearchParameters } from "./researchAddress";
import { searchResearch } from "./researchData";
import type { ResearchFiles, ResearchManifest } from "./researchFiles";
import { RESEARCH_TEXTS } from "./researchTexts";
import { sourceBookName } from "./septuagintBooks";

export interface ResultsProps {
  parameters: ResearchParameters;
  manifest: ResearchManifest;
  research: ResearchFiles;
  /** The address of a hit's verse (from = the current address). */
  verseAddress: (sourceRef: string) => string;
  /** Follows a link: the host's navigate action, or a page load. */
  follow: (address: string) => (event: React.MouseEvent<HTMLAnchorElement>) => void;
  onPage: (page: number) => void;
  onClear: () => void;
}

export function browsing(parameters: ResearchParameters): boolean {
  return parameters.mode === "text" && parameters.q.trim() === "" && parameters.pos === "" && parameters.form.trim() === "" && !parameters.only;
}

export function ResearchResults({ parameters, manifest, research, verseAddress, follow, onPage, onClear }: ResultsProps): ReactNode {
  const key = JSON.stringify(parameters);
  const result = useLatestLoad(
    () =>
      searchResearch(research, manifest, parameters.book, {
        query: parameters.q,
        mode: parameters.mode,
        pos: parameters.pos,
        form: parameters.form,
        fold: parameters.fold,
        sourceOnly: parameters.only,
        page: parameters.page,
      }),
    key,
  );
  const status = useRef<HTMLParagraphElement>(null);
  const names = new Map(manifest.books.map((book) => [book.id, book.name]));
  useEffect(() => {
    if (result.status === "ready" && parameters.q !== "") status.current?.focus();
  }, [result.status, parameters.q]);

  if (result.status === "failed") return <p role="status">{RESEARCH_TEXTS.searchFailed}</p>;
  if (result.status !== "ready") return <p>{RESEARCH_TEXTS.loading}</p>;
  const { hits, total, page, pages } = result.value;
  const scope = parameters.book === "" ? "all source texts" : sourceBookName(parameters.book, names.get(parameters.book));
  return (
    <section className="research-results">
      <p ref={status} tabIndex={-1} role="status">
        {browsing(parameters) ? `Browsing ${scope} · ${count(total)} source verses` : `${count(total)} matching source verses`}
      </p>
      {total === 0 && (
        <>
          <p>{RESEARCH_TEXTS.none}</p>
          <button type="button" onClick={onClear}>
            {RESEARCH_TEXTS.clear}
          </button>
        </>
      )}
      <ol className="research-hits">
        {hits.map(({ verse, positions }) => {
          const address = verseAddress(verse.sourceRef);
          return (
            <li key={verse.sourceRef}>
              <h3>
                <AppLink href={address} onClick={follow(address)}>
                  {verse.sourceLabel}
                </AppLink>
              </h3>
              <p>{`Source text: ${sourceBookName(verse.sourceBook, names.get(verse.sourceBook))}`}</p>
              <p>
                {verse.anchors.length > 0
                  ? `English correspondence: ${verse.anchors.map(displayReference).join(", ")}`
                  : RESEARCH_TEXTS.sourceOnlyHit}
              </p>
              <MarkedText
                text={verse.text}
                spans={positions.flatMap((position) => {
                  const token = verse.tokens[position];
                  return token ? [{ start: token[4], end: token[5] }] : [];
                })}
              />
            </li>
          );
        })}
      </ol>
      {pages > 1 && (
        <nav aria-label={RESEARCH_TEXTS.pager} className="research-pager">
          <button type="button" disabled={page <= 1} onClick={() => onPage(page - 1)}>
            Previous results
          </button>
          <span>{`Page ${page} of ${pages}`}</span>
          <button type="button" disabled={page >= pages} onClick={() => onPage(page + 1)}>
            Next results
          </button>
        </nav>
      )}
    </section>
  );
}
