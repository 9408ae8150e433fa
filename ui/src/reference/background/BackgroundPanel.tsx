// The study panel's background mode: the encyclopedia articles that explicitly cite the selected
// verses, each linked to the citing paragraph.
import type { ReactNode } from "react";
import type { ReferenceRange } from "../../scripture/references";
import { AppLink } from "../../shell/AppLink";
import { referenceRelease, type ReferenceRelease } from "../annotations/referenceRelease";
import { chapterKey, chaptersOfRanges } from "../commentaries/passageChapters";
import { backgroundCatalog, type BackgroundCatalog, type BackgroundCatalogLoader } from "./backgroundCatalog";
import { loadBackground } from "./backgroundFile";
import { useCancellableLoad, type CancellableState } from "../useCancellableLoad";
import { backgroundRowAddress, mergeBackgroundRows, selectedVerses, type MergedRow } from "./backgroundRows";
import "./backgroundPanel.css";

export const BACKGROUND_TEXTS = {
  eyebrow: "Historical reference works",
  heading: "Background",
  intro:
    "Encyclopedia articles explicitly citing your selected verses. Citation evidence does not establish agreement, interpretation or a complete subject index.",
  loading: "Loading background references…",
  none: "No verified encyclopedia citations are indexed for this selection. ",
  browse: "Browse article headings",
  limit: "Choose up to 200 verses for background references.",
  closing: "Passage exposition remains in Commentaries.",
  notInstalled: "Encyclopedia background is not installed in this build.",
} as const;

const BROWSE_ADDRESS = "/library?view=encyclopedias";

interface ShownRow {
  readonly address: string;
  readonly label: string;
  readonly work: string;
}

/** The rows whose entry the catalog lists, with their label and "<work title> · <year>". */
function shownRows(rows: readonly MergedRow[], catalog: BackgroundCatalog): ShownRow[] {
  const works = new Map(catalog.works.map((work) => [work.id, { line: `${work.title} · ${work.year}`, labels: new Map(work.entries.map((entry) => [entry.id, entry.label])) }]));
  return rows.flatMap((row) => {
    const work = works.get(row.work);
    const label = work?.labels.get(row.id);
    return work === undefined || label === undefined ? [] : [{ address: backgroundRowAddress(row), label, work: work.line }];
  });
}

async function loadRows(ranges: readonly ReferenceRange[], selected: ReadonlySet<string>, release: ReferenceRelease, catalog: BackgroundCatalogLoader, signal: AbortSignal): Promise<ShownRow[]> {
  const keys = chaptersOfRanges(ranges, true).map(chapterKey);
  const [loadedCatalog, ...chapters] = await Promise.all([catalog(signal), ...keys.map(async (key) => ({ key, rows: await loadBackground(release, key, signal) }))]);
  return shownRows(mergeBackgroundRows(chapters, selected), loadedCatalog);
}

export interface BackgroundPanelProps {
  readonly ranges: readonly ReferenceRange[];
  readonly onLoaded?: () => void;
  readonly release?: ReferenceRelease;
  readonly catalog?: BackgroundCatalogLoader | null;
}

export function BackgroundPanel({ ranges, onLoaded, release = referenceRelease(), catalog = backgroundCatalog() }: BackgroundPanelProps): ReactNode {
  const selected = selectedVerses(ranges);
  const key = ranges.map((range) => `${range.start}-${range.end}`).join(";");
  const current = useCancellableLoad(
    key,
    selected === null
      ? null
      : (signal) => (catalog === null || !release.installed ? Promise.reject(new Error(BACKGROUND_TEXTS.notInstalled)) : loadRows(ranges, selected, release, catalog, signal)),
    () => onLoaded?.(),
  );
  return (
    <section className="background-panel" aria-labelledby="background-heading">
      <p className="background-eyebrow">{BACKGROUND_TEXTS.eyebrow}</p>
      <h2 id="background-heading">{BACKGROUND_TEXTS.heading}</h2>
      <p>{BACKGROUND_TEXTS.intro}</p>
      {selected === null ? (
        <p role="alert" className="study-alert">
          {BACKGROUND_TEXTS.limit}
        </p>
      ) : (
        <BackgroundResults state={current} />
      )}
      <p className="background-closing">{BACKGROUND_TEXTS.closing}</p>
    </section>
  );
}

function BackgroundResults({ state }: { state: CancellableState<readonly ShownRow[]> }): ReactNode {
  switch (state.status) {
    case "loading":
      return <p role="status">{BACKGROUND_TEXTS.loading}</p>;
    case "failed":
      return (
        <p role="alert" className="study-alert">
          {state.message}
        </p>
      );
    case "ready":
      if (state.value.length === 0) {
        return (
          <p>
            {BACKGROUND_TEXTS.none}
            <AppLink href={BROWSE_ADDRESS}>{BACKGROUND_TEXTS.browse}</AppLink>
          </p>
        );
      }
      return (
        <ul className="background-list">
          {state.value.map((row) => (
            <li key={row.address}>
              <AppLink href={row.address}>{row.label}</AppLink>
              <span className="background-work">{row.work}</span>
            </li>
          ))}
        </ul>
      );
  }
}
