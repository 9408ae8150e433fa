// The reading position (address and scroll offset) kept in local storage: saved 180 ms after the
// last scroll and whenever the workspace asks.

import { useCallback, useEffect } from "react";
import { LOCAL_KEYS, writeJson, type StorageWrite } from "../shell/storage";
import { debounce } from "./debounce";
import { currentLocation } from "./loadedAddress";
import { isReadingPath } from "./readerAddress";

export const POSITION_SAVE_DELAY_MS = 180;

function positionUrl(pathname: string, search: string): string {
  return pathname === "/" ? "/read/JHN/1" : pathname + search;
}

/** The saving function; `reportWrite` hears the outcome of each write. */
export function usePositionSaving(reportWrite: (outcome: StorageWrite) => void): () => void {
  const savePosition = useCallback(() => {
    const { pathname, search } = currentLocation();
    if (!isReadingPath(pathname)) return;
    reportWrite(writeJson(LOCAL_KEYS.position, { url: positionUrl(pathname, search), y: Math.round(window.scrollY) }));
  }, [reportWrite]);

  useEffect(() => {
    const save = debounce(savePosition, POSITION_SAVE_DELAY_MS);
    window.addEventListener("scroll", save, { passive: true });
    return () => {
      window.removeEventListener("scroll", save);
      save.cancel();
    };
  }, [savePosition]);

  return savePosition;
}
