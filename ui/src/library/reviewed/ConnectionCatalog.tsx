// The connection catalog, embedded in the library or on its own reader page. Every filter or page
// change is a new history entry; a history step re-reads the address.
import { useEffect, useMemo, useState, type ReactNode } from "react";
import { BOOKS, isOldTestament } from "../../scripture/canon";
import { displayPassage, readerAddress } from "../../scripture/references";
import { NoteContent } from "../../shell/NoteContent";
import type { ConnectionRecord } from "../connections/connectionRecords";
import { REVIEWED_NOT_INSTALLED } from "../connections/reviewedConnections";
import { usePublisherCitation } from "../connections/useConnectionsData";
import type { LibraryNavigate } from "../embeddedViews";
import { CATALOG_PATHS, catalogAddress, catalogPairs, CATEGORIES, coverageByBook, filterPairs, openingCitation, PAGE_SIZE, pageOf, readFilters, type CatalogFilters, type CatalogPair, type Category } from "./catalogPairs";
import { aboutLine, CATALOG_TEXTS, CATEGORY_LABELS, statusLine } from "./catalogTexts";
import { useCatalogData } from "./useCatalogData";
import "./reviewed.css";

const NT_BOOKS = BOOKS.filter((book) => !isOldTestament(book.code));
const OT_BOOKS = BOOKS.filter((book) => isOldTestament(book.code));

export interface ConnectionCatalogProps {
  /** Inside the library, whose navigation records the address; else the reader's /connections page. */
  readonly navigate?: LibraryNavigate;
}

export function ConnectionCatalog({ navigate }: ConnectionCatalogProps): ReactNode {
  const embedded = navigate !== undefined;
  const [filters, setFilters] = useState(() => readFilters(window.location.search));
  useEffect(() => {
    const reread = () => setFilters(readFilters(window.location.search));
    window.addEventListener("popstate", reread);
    return () => window.removeEventListener("popstate", reread);
  }, []);
  const change = (next: CatalogFilters) => {
    setFilters(next);
    const address = catalogAddress(next, embedded);
    if (navigate) navigate(address);
    else window.history.pushState(null, "", address);
  };
  const choose = (changes: Partial<CatalogFilters>) => change({ ...filters, ...changes, page: 1 });

  const data = useCatalogData();
  return (
    <section className="connection-catalog" aria-labelledby="connection-catalog-heading">
      {!embedded && <a href={CATALOG_PATHS.library}>{CATALOG_TEXTS.back}</a>}
      <p className="catalog-eyebrow">{CATALOG_TEXTS.eyebrow}</p>
      <h2 id="connection-catalog-heading">{CATALOG_TEXTS.heading}</h2>
      <p>{CATALOG_TEXTS.intro}</p>
      {data.status === "failed" && <p role="alert">{CATALOG_TEXTS.failed}</p>}
      {data.status === "loading" && <p>{CATALOG_TEXTS.loading}</p>}
      {data.status === "loaded" && !data.reviewedInstalled && <p>{REVIEWED_NOT_INSTALLED}</p>}
      <div className="catalog-filters">
        <BookSelector label={CATALOG_TEXTS.ntBook} all={CATALOG_TEXTS.allNt} books={NT_BOOKS} value={filters.nt} onChange={(nt) => choose({ nt })} />
        <BookSelector label={CATALOG_TEXTS.otBook} all={CATALOG_TEXTS.allOt} books={OT_BOOKS} value={filters.ot} onChange={(ot) => choose({ ot })} />
        <label>
          {CATALOG_TEXTS.category}{" "}
          <select value={filters.category} onChange={(event) => choose({ category: event.target.value as Category | "" })}>
            {(["", ...CATEGORIES] as const).map((category) => (
              <option key={category} value={category}>
                {CATEGORY_LABELS[category]}
              </option>
            ))}
          </select>
        </label>
      </div>
      {data.status === "loaded" && <CatalogResults data={data} filters={filters} onPage={(page) => change({ ...filters, page })} />}
    </section>
  );
}

function BookSelector(props: { label: string; all: string; books: typeof BOOKS; value: string; onChange: (code: string) => void }): ReactNode {
  return (
    <label>
      {props.label}{" "}
      <select value={props.value} onChange={(event) => props.onChange(event.target.value)}>
        <option value="">{props.all}</option>
        {props.books.map((book) => (
          <option key={book.code} value={book.code}>
            {book.name}
          </option>
        ))}
      </select>
    </label>
  );
}

type Loaded = Extract<ReturnType<typeof useCatalogData>, { status: "loaded" }>;

function CatalogResults({ data, filters, onPage }: { data: Loaded; filters: CatalogFilters; onPage: (page: number) => void }): ReactNode {
  const pairs = useMemo(() => catalogPairs(data.connections, data.records), [data.connections, data.records]);
  const kept = filterPairs(pairs, filters);
  const { page, pages } = pageOf(kept.length, filters.page);
  const shown = kept.slice((page - 1) * PAGE_SIZE, page * PAGE_SIZE);
  return (
    <>
      <p role="status">{statusLine(kept.length, page, pages)}</p>
      <ol className="catalog-pairs">
        {shown.map((pair) => (
          <PairCard key={pair.citations[0]?.id} pair={pair} />
        ))}
      </ol>
      <nav aria-label={CATALOG_TEXTS.pager}>
        <button type="button" disabled={page <= 1} onClick={() => onPage(page - 1)}>
          {CATALOG_TEXTS.previous}
        </button>
        <button type="button" disabled={page >= pages} onClick={() => onPage(page + 1)}>
          {CATALOG_TEXTS.next}
        </button>
      </nav>
      <details>
        <summary>{CATALOG_TEXTS.about}</summary>
        <p>{aboutLine(pairs.length, data.connections.length, data.records.length)}</p>
        <p>{CATALOG_TEXTS.caution}</p>
      </details>
      <details>
        <summary>{CATALOG_TEXTS.coverage}</summary>
        <ul>
          {coverageByBook(pairs).map(({ name, count }) => (
            <li key={name}>{`${name}: ${count} indexed pairs`}</li>
          ))}
        </ul>
      </details>
    </>
  );
}

const sideAddress = (pair: CatalogPair, ranges: CatalogPair["newTestament"]): string =>
  `${readerAddress(ranges, "BSB")}&panel=connections&connection=${encodeURIComponent(openingCitation(pair).id)}&connectionView=both`;

function PairCard({ pair }: { pair: CatalogPair }): ReactNode {
  const [first] = pair.citations as [ConnectionRecord];
  const [open, setOpen] = useState(false);
  return (
    <li className="catalog-pair">
      <h3>{`${displayPassage(pair.newTestament)} ↔ ${displayPassage(pair.oldTestament)}`}</h3>
      <p>{pair.classification ? `Reviewed ${pair.classification.kind}` : CATALOG_TEXTS.unreviewed}</p>
      <p>{`Publisher ${first.kind === "publisher-heading-reference" ? "heading" : "note"} at ${displayPassage(first.sourceRanges)} · ${first.sourceEdition}`}</p>
      <p>
        <a href={sideAddress(pair, pair.newTestament)}>Open from NT →</a> <a href={sideAddress(pair, pair.oldTestament)}>Open from OT →</a>
      </p>
      <details onToggle={(event) => setOpen(event.currentTarget.open)}>
        <summary>{`Original publisher citations (${pair.citations.length})`}</summary>
        {pair.citations.map((connection) => (
          <CatalogCitation key={connection.id} connection={connection} open={open} />
        ))}
      </details>
    </li>
  );
}

const STARTS_WITH_CHAPTER_VERSE = /^\d+:\d+/;

function CatalogCitation({ connection, open }: { connection: ConnectionRecord; open: boolean }): ReactNode {
  const parts = usePublisherCitation(connection, open);
  const book = BOOKS.find((entry) => entry.code === connection.sourceRanges[0]?.start.split(".")[0]);
  const prefix = STARTS_WITH_CHAPTER_VERSE.test(connection.publisherNote) && book ? `${book.name} ` : "";
  const anchor = connection.kind === "publisher-heading-reference" ? "Heading opening anchor" : "Publisher note";
  return (
    <blockquote>
      <p>
        {prefix}
        {parts === null ? connection.publisherNote : <NoteContent note={parts} />}
      </p>
      <footer>{[connection.sourceEdition, anchor, displayPassage(connection.sourceRanges), connection.noteId, connection.sourceRelease].join(" · ")}</footer>
    </blockquote>
  );
}
