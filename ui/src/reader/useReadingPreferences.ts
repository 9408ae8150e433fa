// The reader's stored preferences (text size, the guide dismissed) and the notice shown when a
// write of the reader's fails.

import { useCallback, useState } from "react";
import { LOCAL_KEYS, STORAGE_MESSAGES, readPreference, readTextSize, writePreference, type StorageWrite } from "../shell/storage";
import { stepTextSize } from "./textSize";

export function useReadingPreferences() {
  const [textSize, setTextSize] = useState(readTextSize);
  const [guideVisible, setGuideVisible] = useState(() => readPreference(LOCAL_KEYS.readerGuideDismissed) !== "true");
  const [storageStatus, setStorageStatus] = useState("");

  const reportWrite = useCallback((outcome: StorageWrite) => {
    if (outcome !== "stored") setStorageStatus(STORAGE_MESSAGES.readingPreferences);
  }, []);

  const changeTextSize = (step: 1 | -1) => {
    const size = stepTextSize(textSize, step);
    setTextSize(size);
    reportWrite(writePreference(LOCAL_KEYS.textSize, String(size)));
  };

  const dismissGuide = () => {
    setGuideVisible(false);
    reportWrite(writePreference(LOCAL_KEYS.readerGuideDismissed, "true"));
  };

  return {
    textSize,
    changeTextSize,
    guideVisible,
    dismissGuide,
    showGuide: () => setGuideVisible(true),
    storageStatus,
    reportWrite,
  };
}
