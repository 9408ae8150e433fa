// The Compare editions and publisher-note study modes of the study panel.
import { useEffect, type ReactNode } from "react";
import type { PanelMode } from "../../reader/readerAddress";
import type { StudyContentProps, StudyLoadRequest, StudyModeContent } from "../panel/studyModes";
import { loadComparison, type CompareData, type CompareLoadOptions } from "./compareLoad";
import { CompareEditions, compareState } from "./CompareEditions";

/** A source chapter brings its comparison ready-made above the content: it has loaded once drawn. */
function SourceComparison({ reportLoaded }: { reportLoaded: () => void }): ReactNode {
  useEffect(() => reportLoaded(), [reportLoaded]);
  return null;
}

export function compareMode(mode: Extract<PanelMode, "compare" | "notes">, options: CompareLoadOptions = {}): StudyModeContent {
  return {
    load: ({ ranges }: StudyLoadRequest) => loadComparison({ ranges, mode, search: window.location.search }, options),
    describe: (data: unknown) => compareState(data as CompareData),
    Content: ({ data, ranges, editionId, source, navigateWithinStudies, reportLoaded }: StudyContentProps): ReactNode =>
      source !== null ? (
        <SourceComparison reportLoaded={reportLoaded} />
      ) : (
        <CompareEditions data={data as CompareData} ranges={ranges} editionId={editionId} navigateWithinStudies={navigateWithinStudies} />
      ),
  };
}
