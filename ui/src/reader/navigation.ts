// Reader navigation: a full page load, preceded by the flag that sends focus to the reading region.

import { SESSION_KEYS, takeSessionValue, writePreference } from "../shell/storage";

export function markFocusReading(): void {
  writePreference(SESSION_KEYS.focusReading, "1", "session");
}

export function navigate(address: string): void {
  markFocusReading();
  window.location.assign(address);
}

/** Reads and removes the flag; true when the previous page asked for focus on the reading region. */
export function takeFocusReading(): boolean {
  return takeSessionValue(SESSION_KEYS.focusReading) === "1";
}
