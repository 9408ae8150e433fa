// The explorer index: every kept lemma key, 40 a page, with its form, count and dictionary line.
import { useMemo, type ReactNode } from "react";
import type { LibraryNavigate } from "../../library/embeddedViews";
import { pageOf } from "../../library/paging";
import { AppLink } from "../../shell/AppLink";
import { hebrewExplorerAddress } from "../hebrewAddresses";
import { HebrewText, hebrewLanguageTag } from "../HebrewText";
import { withParameters, type HebrewRoute } from "./explorerRoute";
import type { ExplorerIndex, ExplorerRow } from "./explorerSearch";
import { shortGloss } from "./explorerSearch";
import { countTexts, EXPLORER_TEXTS } from "./explorerTexts";
import { PageButtons } from "./PageButtons";

export const ROWS_PER_PAGE = 40;

function DictionaryLine({ row }: { row: ExplorerRow }): ReactNode {
  const entry = row.dictionary;
  if (entry === undefined || entry.headword === "") return null;
  return (
    <p className="muted">
      <HebrewText text={entry.headword} language={hebrewLanguageTag(entry.language)} />
      {` · ${entry.transliteration}`}
      {entry.gloss !== "" && ` · ${shortGloss(entry.gloss)}`}
    </p>
  );
}

export interface ExplorerRowsProps {
  explorer: ExplorerIndex;
  route: HebrewRoute;
  query: string;
  navigate: LibraryNavigate;
}

export function ExplorerRows({ explorer, route, query, navigate }: ExplorerRowsProps): ReactNode {
  const rows = useMemo(() => explorer.search(route.q), [explorer, route.q]);
  const shown = pageOf(rows, route.page, ROWS_PER_PAGE);
  return (
    <section className="hebrew-explorer-index" aria-label="Source lemma keys">
      <p className="library-card-count">{countTexts.lemmaKeys(rows.length)}</p>
      <ul className="hebrew-explorer-rows">
        {shown.entries.map((row) => (
          <li key={row.lemma.key}>
            <AppLink href={hebrewExplorerAddress(row.lemma.key, route.returnTo)}>
              <HebrewText text={row.lemma.form} />
              {` · ${row.lemma.key}`}
            </AppLink>{" "}
            <span className="muted">{countTexts.occurrences(row.lemma.count)}</span>
            <DictionaryLine row={row} />
          </li>
        ))}
      </ul>
      <PageButtons
        label={EXPLORER_TEXTS.explorerPages}
        page={shown.page}
        pageCount={shown.pageCount}
        onPage={(page) => navigate(withParameters(query, { page }), { replace: true })}
      />
    </section>
  );
}
