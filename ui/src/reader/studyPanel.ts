// Opening and closing the study panel from the reader: the addresses and the places to return to.

import { readerAddress, type ReferenceRange } from "../scripture/references";
import { panelAddress, withoutPanel, type PanelMode } from "./readerAddress";
import type { StoredPlace } from "./readerStart";

export interface StudyTool {
  mode: PanelMode;
  id: string;
  label: string;
  symbol: string | null;
}

export const STUDY_TOOLS: readonly StudyTool[] = [
  { mode: "compare", id: "open-compare", label: "Compare", symbol: "Aa" },
  { mode: "greek", id: "open-greek", label: "Greek", symbol: "α" },
  { mode: "hebrew", id: "open-hebrew", label: "Hebrew", symbol: "א" },
  { mode: "commentary", id: "open-commentary", label: "Commentaries", symbol: null },
  { mode: "background", id: "open-background", label: "Background", symbol: null },
  { mode: "connections", id: "open-connections", label: "NT/OT Connections", symbol: "↔" },
];

/** The identifier of the tool that opens a mode; "notes" and "compare" both return to Compare. */
export function toolIdForMode(mode: PanelMode | null): string {
  if (mode === null || mode === "notes") return "open-compare";
  return STUDY_TOOLS.find((tool) => tool.mode === mode)?.id ?? "open-compare";
}

export interface OpenPanelRequest {
  mode: PanelMode;
  ranges: readonly ReferenceRange[];
  edition: string;
  unitId?: string;
}

export function openPanelAddress(request: OpenPanelRequest): string {
  return panelAddress(readerAddress(request.ranges, request.edition), request.mode, request.unitId);
}

export type ClosePanelTarget =
  | { kind: "origin"; place: StoredPlace; address: string }
  | { kind: "strip"; address: string; studyReturn: string };

/** Back to where the panel was opened from when that was a reading page, else the same page without the panel. */
export function closePanelTarget(originRaw: string | null, pathname: string, search: string, mode: PanelMode | null): ClosePanelTarget {
  if (originRaw !== null) {
    try {
      const origin: unknown = JSON.parse(originRaw);
      const url = typeof origin === "object" && origin !== null ? (origin as StoredPlace).url : undefined;
      if (typeof url === "string" && (url === "/" || url.startsWith("/read/")) && !url.includes("panel=")) {
        return { kind: "origin", place: origin as StoredPlace, address: url };
      }
    } catch {
      // An unreadable origin falls back to closing the panel in place.
    }
  }
  return { kind: "strip", address: withoutPanel(pathname, search), studyReturn: toolIdForMode(mode) };
}
