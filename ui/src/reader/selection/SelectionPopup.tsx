// The selection popup under the chosen verses: their label, "×", copying with the reference and
// the study modes for exactly those verses.
import { useEffect, useRef, useState, type ReactNode } from "react";
import type { ReferenceRange } from "../../scripture/references";
import type { PanelMode } from "../readerAddress";
import { copyWithReference } from "./copyWithReference";
import { popupActions } from "./popupActions";
import { useSelectionPopup } from "./useSelectionPopup";
import "./selectionPopup.css";

export interface SelectionPopupProps {
  readonly editionId: string;
  readonly editionName: string;
  readonly onSelect: (ranges: readonly ReferenceRange[]) => void;
  readonly onOpen: (mode: PanelMode, ranges: readonly ReferenceRange[], focusId: string) => void;
}

export function SelectionPopup({ editionId, editionName, onSelect, onOpen }: SelectionPopupProps): ReactNode {
  const rootRef = useRef<HTMLDivElement>(null);
  const dismissRef = useRef<HTMLButtonElement>(null);
  const copyRef = useRef<HTMLButtonElement>(null);
  const { popup, dismiss } = useSelectionPopup(rootRef, onSelect);
  const [status, setStatus] = useState({ for: popup, text: "" });
  const shownStatus = status.for === popup ? status.text : "";

  useEffect(() => {
    if (popup?.focusFirst === "dismiss") dismissRef.current?.focus();
    if (popup?.focusFirst === "copy") copyRef.current?.focus();
  }, [popup]);

  if (popup === null) return null;
  const copy = async () => {
    const text = await copyWithReference({ editionId, editionName, ranges: popup.ranges, text: popup.text });
    setStatus({ for: popup, text });
  };
  return (
    <div
      ref={rootRef}
      className="selection-popup"
      role="group"
      aria-label={`Study selection ${popup.label}`}
      style={{ left: popup.position.x, top: popup.position.y, width: popup.position.width }}
    >
      <div className="selection-popup-head">
        <strong>{popup.label}</strong>
        <button ref={dismissRef} type="button" className="selection-popup-dismiss" aria-label="Dismiss study selection" onClick={dismiss}>
          ×
        </button>
      </div>
      <div className="selection-popup-actions">
        {popupActions(popup.ranges).map((action) => (
          <button
            key={action.mode}
            ref={action.mode === "copy" ? copyRef : undefined}
            type="button"
            aria-label={action.label}
            onClick={() => (action.mode === "copy" ? void copy() : onOpen(action.mode, popup.ranges, popup.focusId))}
          >
            <span className="selection-action-long">{action.label}</span>
            {action.short !== action.label && (
              <span className="selection-action-short" aria-hidden="true">
                {action.short}
              </span>
            )}
          </button>
        ))}
      </div>
      <p className="selection-popup-status" role="status" aria-live="polite">
        {shownStatus}
      </p>
    </div>
  );
}
