// The popup's buttons: copying first, then the study modes it opens, "Hebrew" only for Old Testament verses.
import { isOldTestament } from "../../scripture/canon";
import { parseReference, type ReferenceRange } from "../../scripture/references";
import type { PanelMode } from "../readerAddress";

export interface PopupAction {
  readonly mode: PanelMode | "copy";
  readonly label: string;
  readonly short: string;
}

const ACTIONS: readonly PopupAction[] = [
  { mode: "copy", label: "Copy with reference", short: "Copy" },
  { mode: "compare", label: "Compare editions", short: "Compare" },
  { mode: "greek", label: "Explore Greek", short: "Greek" },
  { mode: "hebrew", label: "Hebrew", short: "Hebrew" },
  { mode: "commentary", label: "Commentaries", short: "Commentaries" },
  { mode: "background", label: "Background", short: "Background" },
  { mode: "connections", label: "NT/OT Connections", short: "NT/OT Connections" },
];

const inOldTestament = (reference: string): boolean => isOldTestament(parseReference(reference).book.code);

export function popupActions(ranges: readonly ReferenceRange[]): readonly PopupAction[] {
  const oldTestament = ranges.length > 0 && ranges.every((range) => inOldTestament(range.start) && inOldTestament(range.end));
  return ACTIONS.filter((action) => action.mode !== "hebrew" || oldTestament);
}
