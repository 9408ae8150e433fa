// Source search results, twenty to a page.
import { useState, type ReactNode } from "react";
import { AppLink } from "../shell/AppLink";
import type { EditionManifest, SearchVerse } from "./corpusDocuments";
import { HebrewText } from "./HebrewText";
import { sourceBookName } from "./sourceNavigation";
import { sourceReaderAddress } from "./hebrewAddresses";

export const RESULTS_PER_PAGE = 20;

export function SourceSearchResults({ manifest, results }: { manifest: EditionManifest; results: readonly SearchVerse[] }): ReactNode {
  const [page, setPage] = useState(1);
  const pages = Math.max(1, Math.ceil(results.length / RESULTS_PER_PAGE));
  const shown = results.slice((page - 1) * RESULTS_PER_PAGE, page * RESULTS_PER_PAGE);
  const wlc = manifest.editionId === "WLC";
  return (
    <section className="source-search" aria-label="Source search results">
      <h2>{`${results.length} matching source verses`}</h2>
      {wlc && <p className="dictionary-help">Hebrew searches ignore vowel and cantillation marks; Scripture display remains unchanged.</p>}
      <ol>
        {shown.map((verse) => (
          <li key={`${verse.book}.${verse.chapter}.${verse.verse}`}>
            <AppLink href={sourceReaderAddress(manifest.editionId, verse.book, verse.chapter, verse.verse)}>
              {`${sourceBookName(verse.book, manifest)} ${verse.chapter}:${verse.verse}`}
            </AppLink>
            {" · "}
            {wlc ? <HebrewText text={verse.text} /> : <span lang={manifest.language}>{verse.text}</span>}
          </li>
        ))}
      </ol>
      {pages > 1 && (
        <nav aria-label="Search result pages">
          <button type="button" disabled={page === 1} onClick={() => setPage(page - 1)}>
            Previous results
          </button>
          <span>{` Page ${page} `}</span>
          <button type="button" disabled={page === pages} onClick={() => setPage(page + 1)}>
            Next results
          </button>
        </nav>
      )}
    </section>
  );
}
