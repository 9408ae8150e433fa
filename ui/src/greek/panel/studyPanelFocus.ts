// Focus rules of the open study panel that the reader's settle step and the layout switch share.
export const STUDY_PANEL_CLASS = "study-panel";
export const STUDY_PANEL_TITLE_CLASS = "study-panel-title";

/** The panel's inspector and word detail: pointer and keys there drive no pane synchronisation. */
export const SYNC_IGNORED_SELECTOR = ".greek-inspector, .greek-word-detail";

const openPanel = (): HTMLDialogElement | null => document.querySelector<HTMLDialogElement>(`dialog.${STUDY_PANEL_CLASS}[open]`);

/** With an open study dialog: focus its title unless focus is already inside; true when a dialog is open. */
export function focusOpenStudyPanel(): boolean {
  const dialog = openPanel();
  if (dialog === null) return false;
  if (!dialog.contains(document.activeElement)) dialog.querySelector<HTMLElement>(`.${STUDY_PANEL_TITLE_CLASS}`)?.focus({ preventScroll: true });
  return true;
}
