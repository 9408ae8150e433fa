// Reader navigation: a full page load, preceded by the flag that sends focus to the reading region.

import { SESSION_KEYS, readPreference, removePreference, writePreference } from "../shell/storage";

export function markFocusReading(): void {
  writePreference(SESSION_KEYS.focusReading, "1", "session");
}

export function navigate(address: string): void {
  markFocusReading();
  window.location.assign(address);
}

/** True when the previous page asked for focus on the reading region. */
export function isFocusReadingMarked(): boolean {
  return readPreference(SESSION_KEYS.focusReading, "session") === "1";
}

export function clearFocusReading(): void {
  removePreference(SESSION_KEYS.focusReading, "session");
}
