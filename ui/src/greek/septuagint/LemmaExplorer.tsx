// The lemma explorer: where a Greek lemma occurs in the Nestle New Testament and across the
// Septuagint source texts, with filters, pages of 20 and the exact word marked.
import { useMemo, useState, type MouseEvent, type ReactNode } from "react";
import { AppLink } from "../../shell/AppLink";
import { SEPTUAGINT_NOT_INSTALLED } from "../septuagintAnalysis";
import { useLatestLoad } from "../useLatestLoad";
import {
  bookOptions,
  explorerPage,
  explorerStatus,
  filterRows,
  occurrencesText,
  rowLink,
  rowSource,
  rowTitle,
  sideCount,
  type RowLinkContext,
} from "./explorerRules";
import type { OccurrenceSide } from "./lemmaOccurrences";
import { MarkedText } from "./MarkedText";
import { septuagint as runSeptuagint, type Septuagint } from "./septuagint";

export const EXPLORER_TEXTS = {
  indexFailed: "The lemma index could not be loaded. Missing data does not mean there are no occurrences.",
  group: "Greek occurrence source",
  nt: "NT · Nestle 1904",
  lxx: "Septuagint · source collection",
  help: "Exact NFC lemma identity. NT counts cover matched Nestle verses. Septuagint counts cover all 59 source texts, including separately labeled alternatives and unpaired verses; they are not counts in a single uniform edition. ",
  zero: " Zero means no indexed match within this coverage.",
  loading: "Loading Greek occurrences…",
  failed: "Occurrences could not be loaded. This is a data error.",
  filter: "Filter by source book",
  sourceOnly: " Only verses without an English correspondence",
  highlightFailed: "Exact word highlighting could not be loaded; source snippets remain available.",
  pager: "Cross-Testament occurrence pages",
} as const;

export interface LemmaExplorerProps {
  lemma: string;
  initialSide: OccurrenceSide;
  /** The edition the Septuagint side's reader links open in. */
  edition?: string;
  /** Inside the library's research view: the address of a source verse and token. */
  researchAddress?: (sourceRef: string, tokenId: string) => string;
  navigate?: (address: string) => void;
  septuagint?: Septuagint;
}

export function LemmaExplorer(props: LemmaExplorerProps): ReactNode {
  const source = props.septuagint ?? runSeptuagint();
  const research = source.research;
  const lemma = props.lemma.normalize("NFC");
  const index = useLatestLoad(
    research === null
      ? null
      : async () => {
          const [entries, manifest] = await Promise.all([research.lemmaIndex(), research.manifest()]);
          const entry = entries.find((candidate) => candidate.lemma.normalize("NFC") === lemma);
          if (!entry) throw new Error(EXPLORER_TEXTS.indexFailed);
          return { entry, names: new Map(manifest.books.map((book) => [book.id, book.name])) };
        },
    lemma,
  );
  if (research === null) return <p className="notice lemma-explorer">{SEPTUAGINT_NOT_INSTALLED}</p>;
  const heading = <h4>{`Explore ${lemma} across Greek sources`}</h4>;
  if (index.status === "failed") {
    return (
      <section className="lemma-explorer">
        {heading}
        <p role="status">{EXPLORER_TEXTS.indexFailed}</p>
      </section>
    );
  }
  const ready = index.status === "ready" ? index.value : null;
  return (
    <section className="lemma-explorer" aria-label={`Explore ${lemma} across Greek sources`}>
      {heading}
      {ready === null ? (
        <p>{EXPLORER_TEXTS.loading}</p>
      ) : (
        <ExplorerSides key={lemma} {...props} source={source} entry={ready.entry} names={ready.names} />
      )}
    </section>
  );
}

type SidesProps = LemmaExplorerProps & {
  source: Septuagint;
  entry: Parameters<Septuagint["occurrences"]>[0];
  names: ReadonlyMap<string, string>;
};

function ExplorerSides({ source, entry, names, initialSide, edition, researchAddress, navigate }: SidesProps): ReactNode {
  const [side, setSide] = useState<OccurrenceSide>(initialSide);
  const [book, setBook] = useState("");
  const [sourceOnly, setSourceOnly] = useState(false);
  const [page, setPage] = useState(1);
  const occurrences = useLatestLoad(() => source.occurrences(entry, side), side);
  const all = occurrences.status === "ready" ? occurrences.value : null;
  const filtered = useMemo(() => (all === null ? [] : filterRows(all, { book, sourceOnly })), [all, book, sourceOnly]);
  const shown = explorerPage(filtered, page);
  const pageKey = `${side}|${book}|${sourceOnly}|${shown.page}|${all === null ? "" : "ready"}`;
  const highlight = useLatestLoad(all === null || shown.rows.length === 0 ? null : () => source.highlight(shown.rows, side), pageKey);
  const spans = highlight.status === "ready" ? new Map(highlight.value.map((span) => [span.tokenId, span])) : new Map();

  const chooseSide = (next: OccurrenceSide) => {
    setSide(next);
    setBook("");
    setSourceOnly(false);
    setPage(1);
  };
  const context: RowLinkContext = { side, ...(edition ? { edition } : {}), ...(researchAddress ? { researchAddress } : {}) };
  const follow = (address: string) => (event: MouseEvent<HTMLAnchorElement>) => {
    if (!navigate || event.button !== 0 || event.metaKey || event.ctrlKey || event.shiftKey || event.altKey) return;
    event.preventDefault();
    navigate(address);
  };
  const lxx = entry.lxx;

  return (
    <>
      <div role="group" aria-label={EXPLORER_TEXTS.group} className="explorer-sides">
        {(["nt", "lxx"] as const).map((value) => (
          <button key={value} type="button" aria-pressed={side === value} onClick={() => chooseSide(value)}>
            {`${EXPLORER_TEXTS[value]} (${occurrencesText(sideCount(entry, value))})`}
          </button>
        ))}
      </div>
      <p className="explorer-help">
        {EXPLORER_TEXTS.help}
        {lxx !== null && `English-mapped: ${lxx.mapped.toLocaleString("en-US")} occurrences; source-only: ${lxx.sourceOnly.toLocaleString("en-US")} occurrences.`}
        {EXPLORER_TEXTS.zero}
      </p>
      {occurrences.status === "failed" && <p role="status">{EXPLORER_TEXTS.failed}</p>}
      {all === null && occurrences.status !== "failed" && <p>{EXPLORER_TEXTS.loading}</p>}
      {all !== null && (
        <>
          <label>
            {EXPLORER_TEXTS.filter}{" "}
            <select
              value={book}
              onChange={(event) => {
                setBook(event.target.value);
                setPage(1);
              }}
            >
              {bookOptions(all, side, names).map((option) => (
                <option key={option.id} value={option.id}>
                  {option.label}
                </option>
              ))}
            </select>
          </label>
          {side === "lxx" && (
            <label>
              <input
                type="checkbox"
                checked={sourceOnly}
                onChange={(event) => {
                  setSourceOnly(event.target.checked);
                  setPage(1);
                }}
              />
              {EXPLORER_TEXTS.sourceOnly}
            </label>
          )}
          <p role="status">{explorerStatus(filtered)}</p>
          {highlight.status === "failed" && <p className="notice">{EXPLORER_TEXTS.highlightFailed}</p>}
          <ol className="explorer-rows">
            {shown.rows.map((row) => {
              const address = rowLink(row, context);
              const span = spans.get(row.tokenId);
              return (
                <li key={row.tokenId}>
                  <AppLink href={address} onClick={follow(address)}>
                    {rowTitle(row)}
                  </AppLink>
                  <p className="explorer-source">{rowSource(row, side, names)}</p>
                  <MarkedText text={row.text} spans={span ? [span] : []} />
                </li>
              );
            })}
          </ol>
          {shown.pages > 1 && (
            <nav aria-label={EXPLORER_TEXTS.pager} className="research-pager">
              <button type="button" disabled={shown.page <= 1} onClick={() => setPage(shown.page - 1)}>
                Previous occurrences
              </button>
              <span>{`Page ${shown.page} of ${shown.pages}`}</span>
              <button type="button" disabled={shown.page >= shown.pages} onClick={() => setPage(shown.page + 1)}>
                Next occurrences
              </button>
            </nav>
          )}
        </>
      )}
    </>
  );
}
