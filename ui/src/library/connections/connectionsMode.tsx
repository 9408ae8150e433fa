// The study panel mode `connections`; it loads its own content.
import type { ReactNode } from "react";
import type { StudyContentProps, StudyModeContent } from "../../greek/panel/studyModes";
import { ConnectionsPanel } from "./ConnectionsPanel";

export const CONNECTIONS_MODE: StudyModeContent = {
  Content: ({ ranges, editionId, reportLoaded }: StudyContentProps): ReactNode => <ConnectionsPanel ranges={ranges} editionId={editionId} onLoaded={() => reportLoaded()} />,
};
