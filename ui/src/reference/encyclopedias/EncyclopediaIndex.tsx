// The heading index: work selector, about block, heading search, letters and subletters, the
// status line, a page of 100 headings and the pager. Every control writes the address.
import { useEffect, useLayoutEffect, useMemo, useRef, useState, type MouseEvent, type ReactNode } from "react";
import type { LibraryNavigate } from "../../library/embeddedViews";
import { isPlainClick } from "../../library/libraryLinks";
import { pageOf } from "../../library/paging";
import { AppLink } from "../../shell/AppLink";
import { ABOUT_WORKS, BROWSER_TEXTS, previewText, statusLine } from "./browserTexts";
import { entryAddress, encyclopediaAddress, fullTextAddress, letterFilter, requestedPage, type EncyclopediaQuery, ALL_LETTERS } from "./encyclopediaAddress";
import type { CatalogEntry, EncyclopediaCatalog, EncyclopediaWork } from "./encyclopediaCatalog";
import { workShortName } from "./encyclopediaWorks";
import { INDEX_PAGE_SIZE, indexHeadings, subletters } from "./headingIndex";
import { readIndexPlace, rememberIndexPlace } from "./scrollMemory";

const LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ".split("");
const SEARCH_LIMIT = 250;

export interface IndexControlsProps {
  query: EncyclopediaQuery;
  catalog: EncyclopediaCatalog | null;
  /** Moves to the address; `focusList` for moves through pages and filters. */
  go: (changes: Partial<EncyclopediaQuery>, options?: { focusList?: boolean; replace?: boolean }) => void;
}

function WorkSelector({ query, catalog, go }: IndexControlsProps): ReactNode {
  const works = catalog?.works ?? [];
  const listed = query.work === "" || works.some((work) => work.id === query.work);
  return (
    <label className="library-selector">
      {BROWSER_TEXTS.workSelector}
      <select value={query.work} onChange={(event) => go({ work: event.target.value, entry: "", page: "" }, { focusList: true })}>
        <option value="">{BROWSER_TEXTS.bothWorks}</option>
        {works.map((work) => (
          <option key={work.id} value={work.id}>{`${work.title} (${work.year})`}</option>
        ))}
        {!listed && <option value={query.work}>{query.work}</option>}
      </select>
    </label>
  );
}

function frontMatterOf(catalog: EncyclopediaCatalog): Array<{ work: EncyclopediaWork; entry: CatalogEntry }> {
  return catalog.works.flatMap((work) => {
    const entry = work.entries.find((candidate) => candidate.kind === "front-matter");
    return entry ? [{ work, entry }] : [];
  });
}

// One letter's files hold the front matter only under its own letter, so the links wait for the
// run's full catalog, which is read only once the block is opened.
function FrontMatterLinks({ query, fullCatalog }: { query: EncyclopediaQuery; fullCatalog: () => Promise<EncyclopediaCatalog> }): ReactNode {
  const [catalog, setCatalog] = useState<EncyclopediaCatalog | null>(null);
  useEffect(() => {
    let live = true;
    fullCatalog().then(
      (loaded) => live && setCatalog(loaded),
      // Without the catalog the block keeps its text and offers no links.
      () => undefined,
    );
    return () => {
      live = false;
    };
  }, [fullCatalog]);
  const links = catalog === null ? [] : frontMatterOf(catalog);
  if (links.length === 0) return null;
  return (
    <ul>
      {links.map(({ work, entry }) => (
        <li key={work.id}>
          <AppLink href={entryAddress(query, work.id, entry.id)}>{`${work.title}${BROWSER_TEXTS.frontMatterLink}`}</AppLink>
        </li>
      ))}
    </ul>
  );
}

function AboutBlock({ query, fullCatalog }: { query: EncyclopediaQuery; fullCatalog: () => Promise<EncyclopediaCatalog> }): ReactNode {
  const [open, setOpen] = useState(false);
  return (
    <details className="encyclopedia-about" onToggle={(event) => setOpen(event.currentTarget.open)}>
      <summary>{BROWSER_TEXTS.aboutIndex}</summary>
      {ABOUT_WORKS.map((text) => (
        <p key={text}>{text}</p>
      ))}
      {open && <FrontMatterLinks query={query} fullCatalog={fullCatalog} />}
    </details>
  );
}

function HeadingSearch({ query, go }: Pick<IndexControlsProps, "query" | "go">): ReactNode {
  return (
    <form
      className="encyclopedia-search"
      role="search"
      aria-label={BROWSER_TEXTS.searchForm}
      onSubmit={(event) => {
        event.preventDefault();
        go({ q: query.q.trim(), page: "" }, { focusList: true });
      }}
    >
      <label>
        {BROWSER_TEXTS.searchForm}
        <input type="search" maxLength={SEARCH_LIMIT} value={query.q} onChange={(event) => go({ q: event.target.value, page: "" }, { replace: true })} />
      </label>
      <button type="submit">{BROWSER_TEXTS.find}</button>
      <p className="encyclopedia-help">
        {BROWSER_TEXTS.help}
        <AppLink href={fullTextAddress(query.work, query.q.trim())}>{BROWSER_TEXTS.fullText}</AppLink>
      </p>
    </form>
  );
}

function LetterButton({ label, pressed, onPress }: { label: string; pressed: boolean; onPress: () => void }): ReactNode {
  return (
    <button type="button" aria-pressed={pressed} onClick={onPress}>
      {label}
    </button>
  );
}

function Letters({ query, catalog, go }: IndexControlsProps): ReactNode {
  const letter = letterFilter(query);
  const choose = (value: string) => go({ letter: value, page: "" }, { focusList: true });
  const prefixes = useMemo(
    () => (letter === null || catalog === null ? [] : subletters(catalog, query.work, letter)),
    [catalog, query.work, letter],
  );
  return (
    <>
      <nav className="encyclopedia-letters" aria-label={BROWSER_TEXTS.initials}>
        <LetterButton label={BROWSER_TEXTS.all} pressed={letter === null} onPress={() => choose(ALL_LETTERS)} />
        {LETTERS.map((initial) => (
          <LetterButton key={initial} label={initial} pressed={letter?.startsWith(initial) ?? false} onPress={() => choose(initial)} />
        ))}
      </nav>
      {letter !== null && (
        <nav className="encyclopedia-letters" aria-label={BROWSER_TEXTS.subletters}>
          <LetterButton label={`All ${letter.charAt(0)}`} pressed={letter.length === 1} onPress={() => choose(letter.charAt(0))} />
          {prefixes.map((prefix) => (
            <LetterButton key={prefix} label={prefix} pressed={letter === prefix} onPress={() => choose(prefix)} />
          ))}
        </nav>
      )}
    </>
  );
}

interface HeadingRowsProps {
  entries: readonly CatalogEntry[];
  years: ReadonlyMap<string, string>;
  index: EncyclopediaQuery;
  onOpen: (event: MouseEvent<HTMLAnchorElement>, entry: CatalogEntry) => void;
}

function HeadingRows({ entries, years, index, onOpen }: HeadingRowsProps): ReactNode {
  return entries.map((entry) => (
    <li key={`${entry.work}:${entry.id}`} className="encyclopedia-row">
      <p className="encyclopedia-row-type">{`${workShortName(entry.work)} · ${years.get(entry.work) ?? ""}`}</p>
      <h2>
        <a href={entryAddress(index, entry.work, entry.id)} data-entry={`${entry.work}:${entry.id}`} onClick={(event) => onOpen(event, entry)}>
          {entry.label}
        </a>
      </h2>
      <p className="encyclopedia-row-preview">{previewText(entry.preview)}</p>
    </li>
  ));
}

export interface HeadingListProps extends IndexControlsProps {
  catalog: EncyclopediaCatalog;
  /** The address of this index, which keys its scroll memory. */
  indexAddress: string;
  listRef: React.RefObject<HTMLOListElement | null>;
}

export function HeadingList({ query, catalog, go, indexAddress, listRef }: HeadingListProps): ReactNode {
  const letter = letterFilter(query);
  const headings = useMemo(() => indexHeadings(catalog, { work: query.work, letter, q: query.q }), [catalog, query.work, letter, query.q]);
  const shown = pageOf(headings, requestedPage(query), INDEX_PAGE_SIZE);
  const years = useMemo(() => new Map(catalog.works.map((work) => [work.id, work.year])), [catalog]);

  const onOpen = (event: MouseEvent<HTMLAnchorElement>, entry: CatalogEntry): void => {
    if (isPlainClick(event)) rememberIndexPlace(indexAddress, { y: window.scrollY, id: `${entry.work}:${entry.id}` });
  };

  // Coming back to this index without a query: where it was left, and the entry that was opened.
  const restored = useRef<string | null>(null);
  useLayoutEffect(() => {
    if (query.q !== "" || restored.current === indexAddress) return;
    restored.current = indexAddress;
    const place = readIndexPlace(indexAddress);
    if (place === null) return;
    window.scrollTo(0, place.y);
    const link = listRef.current?.querySelector<HTMLAnchorElement>(`a[data-entry="${CSS.escape(place.id)}"]`);
    link?.focus({ preventScroll: true });
  }, [indexAddress, query.q, listRef]);

  return (
    <>
      <p className="encyclopedia-status" role="status">
        {statusLine(headings.length, shown.page, shown.pageCount)}
      </p>
      {headings.length === 0 ? (
        <p>{BROWSER_TEXTS.noHeadings}</p>
      ) : (
        <ol className="encyclopedia-rows" ref={listRef} tabIndex={-1} aria-label={BROWSER_TEXTS.heading}>
          <HeadingRows entries={shown.entries} years={years} index={query} onOpen={onOpen} />
        </ol>
      )}
      <nav className="library-pager encyclopedia-pager" aria-label="Result pages">
        <button type="button" disabled={shown.page <= 1} onClick={() => go({ page: String(shown.page - 1) }, { focusList: true })}>
          {BROWSER_TEXTS.previous}
        </button>
        <span>{`Page ${shown.page} of ${shown.pageCount}`}</span>
        <button type="button" disabled={shown.page >= shown.pageCount} onClick={() => go({ page: String(shown.page + 1) }, { focusList: true })}>
          {BROWSER_TEXTS.next}
        </button>
      </nav>
    </>
  );
}

export interface EncyclopediaIndexProps {
  query: EncyclopediaQuery;
  catalog: EncyclopediaCatalog | null;
  /** Shown in place of the list: loading, a failure, or a work the catalog lacks. */
  placeholder: ReactNode;
  navigate: LibraryNavigate;
  /** The full catalog, for the front-matter links of the about block. */
  fullCatalog: () => Promise<EncyclopediaCatalog>;
}

export function EncyclopediaIndex({ query, catalog, placeholder, navigate, fullCatalog }: EncyclopediaIndexProps): ReactNode {
  const listRef = useRef<HTMLOListElement>(null);
  const focusList = useRef(false);
  const indexAddress = encyclopediaAddress(query);
  const go: IndexControlsProps["go"] = (changes, options = {}) => {
    focusList.current = options.focusList ?? false;
    navigate(encyclopediaAddress(query, changes), { replace: options.replace ?? false });
  };
  useEffect(() => {
    if (!focusList.current || catalog === null) return;
    focusList.current = false;
    listRef.current?.focus({ preventScroll: false });
  });
  const controls = { query, catalog, go };
  return (
    <section className="encyclopedia-browser" aria-labelledby="encyclopedia-heading">
      <p className="library-eyebrow">{BROWSER_TEXTS.typeLine}</p>
      <h1 id="encyclopedia-heading">{BROWSER_TEXTS.heading}</h1>
      <p>{BROWSER_TEXTS.intro}</p>
      <WorkSelector {...controls} />
      <AboutBlock query={query} fullCatalog={fullCatalog} />
      <HeadingSearch query={query} go={go} />
      <Letters {...controls} />
      {placeholder ?? (catalog !== null && <HeadingList {...controls} catalog={catalog} indexAddress={indexAddress} listRef={listRef} />)}
    </section>
  );
}
