// The unpaired source verses of a passage's source books, behind a disclosure read on first opening.
import { useState, type ReactNode } from "react";
import { AppLink } from "../../shell/AppLink";
import type { AnalysisSegment } from "../greekToken";
import { SEPTUAGINT_NOT_INSTALLED } from "../septuagintAnalysis";
import { useLatestLoad } from "../useLatestLoad";
import { septuagint as runSeptuagint, type Septuagint } from "./septuagint";
import { sourceBookOf } from "./septuagintBooks";

export const ADDITIONAL_TEXTS = {
  summary: "Additional Septuagint verses in these source books",
  help: "These source verses have no English canonical correspondence in the pinned mapping. They remain Scripture text from this edition, separately numbered. They are included in the full source-research concordance, separately from English-mapped counts.",
  loading: "Loading source verses…",
  none: "No unpaired source verses are recorded for these books.",
} as const;

type BookedSegment = AnalysisSegment & { readonly sourceBook?: string };

/** The source books of a passage's segments. */
export const passageSourceBooks = (segments: readonly BookedSegment[]): ReadonlySet<string> =>
  new Set(segments.map((segment) => segment.sourceBook ?? sourceBookOf(segment.sourceRef)));

export function AdditionalVerses({ segments, septuagint }: { segments: readonly AnalysisSegment[]; septuagint?: Septuagint }): ReactNode {
  const source = septuagint ?? runSeptuagint();
  const [opened, setOpened] = useState(false);
  const unpaired = useLatestLoad(opened && source.research !== null ? () => source.unpaired() : null, "unpaired");
  const books = passageSourceBooks(segments);
  const listed = unpaired.status === "ready" ? unpaired.value.filter((segment) => books.has(sourceBookOf(segment.sourceRef))) : [];
  return (
    <details className="additional-verses" onToggle={(event) => setOpened(opened || event.currentTarget.open)}>
      <summary>{ADDITIONAL_TEXTS.summary}</summary>
      <p className="greek-help">{ADDITIONAL_TEXTS.help}</p>
      {source.research === null ? (
        <p role="status">{SEPTUAGINT_NOT_INSTALLED}</p>
      ) : unpaired.status === "failed" ? (
        <p role="status">{unpaired.message}</p>
      ) : unpaired.status !== "ready" ? (
        opened && <p>{ADDITIONAL_TEXTS.loading}</p>
      ) : listed.length === 0 ? (
        <p>{ADDITIONAL_TEXTS.none}</p>
      ) : (
        <ul>
          {listed.map((segment) => (
            <li key={segment.sourceRef}>
              <small>
                <AppLink href={`/greek?verse=${encodeURIComponent(segment.sourceRef)}`}>{`${segment.sourceLabel ?? segment.sourceRef} · explore this source verse`}</AppLink>
              </small>
              <p lang="grc">{segment.text}</p>
            </li>
          ))}
        </ul>
      )}
    </details>
  );
}
