// The study tools under the chapter heading: panel modes, gospel parallels, related resources,
// focus mode and settings.
import type { ReactNode } from "react";
import { TEXT_SIZE } from "../shell/storage";
import { isOldTestament } from "../scripture/canon";
import type { ReferenceRange } from "../scripture/references";
import { parallelsAddress, sourcesAddress, type PanelMode } from "./readerAddress";
import { Popover } from "./Popover";
import { AppLink } from "../shell/AppLink";
import { STUDY_TOOLS } from "./studyPanel";
import { ResourcesTool } from "../greek/studies/RelatedResources";

const GOSPELS = new Set(["MAT", "MRK", "LUK", "JHN"]);

export interface StudyToolsProps {
  ranges: readonly ReferenceRange[];
  editionId: string;
  editionName: string;
  editionDescription: string;
  panel: PanelMode | null;
  focusMode: boolean;
  textSize: number;
  onOpenPanel: (mode: PanelMode) => void;
  onToggleFocus: () => void;
  onTextSize: (step: 1 | -1) => void;
  onShowGuide: () => void;
}

function FocusToggle({ focusMode, onToggle }: { focusMode: boolean; onToggle: () => void }): ReactNode {
  return (
    <button type="button" className="tool focus-toggle" aria-pressed={focusMode} onClick={onToggle}>
      <span className="tool-symbol" aria-hidden="true">
        ◫
      </span>
      {focusMode ? "Exit focus" : "Focus"}
    </button>
  );
}

export function StudyTools(props: StudyToolsProps): ReactNode {
  const { ranges, editionId, panel, focusMode } = props;
  if (focusMode) {
    return (
      <div className="study-tools focus-only">
        <FocusToggle focusMode onToggle={props.onToggleFocus} />
      </div>
    );
  }
  const touchesOld = ranges.some((range) => isOldTestament(range.start.slice(0, 3)) || isOldTestament(range.end.slice(0, 3)));
  const inGospel = ranges.some((range) => GOSPELS.has(range.start.slice(0, 3)));
  const tools = STUDY_TOOLS.filter((tool) => tool.mode !== "hebrew" || touchesOld);
  return (
    <div className="study-tools" role="group" aria-label="Study tools">
      {tools.map((tool) => (
        <button
          key={tool.id}
          id={tool.id}
          type="button"
          className="tool"
          aria-pressed={panel === tool.mode}
          onClick={() => props.onOpenPanel(tool.mode)}
        >
          {tool.symbol && (
            <span className="tool-symbol" aria-hidden="true">
              {tool.symbol}
            </span>
          )}
          {tool.label}
        </button>
      ))}
      {inGospel && (
        <AppLink className="tool" href={parallelsAddress(ranges, editionId)}>
          Gospel parallels
        </AppLink>
      )}
      <ResourcesTool ranges={ranges} />
      <FocusToggle focusMode={false} onToggle={props.onToggleFocus} />
      <Popover className="settings" panelClassName="settings-panel" label="Settings" ariaLabel="Reading settings" title="Reading settings" panelLabel="Reading settings">
        {() => (
          <>
            <div className="setting">
              <h2 className="popover-title" id="text-size-title">
                Scripture text size
              </h2>
              <div className="text-size" role="group" aria-labelledby="text-size-title">
                <button
                  type="button"
                  aria-label="Decrease text size"
                  disabled={props.textSize <= TEXT_SIZE.min}
                  onClick={() => props.onTextSize(-1)}
                >
                  A−
                </button>
                <output aria-live="polite">{props.textSize}</output>
                <button
                  type="button"
                  aria-label="Increase text size"
                  disabled={props.textSize >= TEXT_SIZE.max}
                  onClick={() => props.onTextSize(1)}
                >
                  A+
                </button>
              </div>
            </div>
            <div className="setting">
              <p className="setting-edition">{props.editionName}</p>
              <p className="muted">{props.editionDescription}</p>
            </div>
            <div className="setting">
              <h2 className="popover-title">Reading marker key</h2>
              <dl className="marker-key">
                <div>
                  <dt className="qv-marker">QV</dt>
                  <dd> Reviewed Calvenor commentary</dd>
                </div>
                <div>
                  <dt className="note-marker">†</dt>
                  <dd> Publisher note</dd>
                </div>
              </dl>
            </div>
            <div className="setting setting-links">
              <button type="button" onClick={props.onShowGuide}>
                Show reader guide
              </button>
              <AppLink href={sourcesAddress(editionId)}>Sources &amp; Editions</AppLink>
            </div>
          </>
        )}
      </Popover>
    </div>
  );
}
