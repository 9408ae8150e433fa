// Where the study panel opens: until its modes are part of the build, a plain note with a way back.
import type { ReactNode } from "react";
import type { PanelMode } from "./readerAddress";
import { STUDY_TOOLS } from "./studyPanel";

export function StudyPanelPending({ mode, onClose }: { mode: PanelMode; onClose: () => void }): ReactNode {
  const label = STUDY_TOOLS.find((tool) => tool.mode === mode)?.label ?? "Publisher-note study";
  return (
    <aside className="study-panel-pending" aria-label="Study panel">
      <p>
        <strong>{label}</strong>: this study mode is not available in this build yet.
      </p>
      <button type="button" onClick={onClose}>
        Close study
      </button>
    </aside>
  );
}
