// The recent passages of the passage popover, newest first, kept in local storage.

import { useCallback, useState } from "react";
import { LOCAL_KEYS, pushEntry, readList, type NewRecentEntry, type RecentEntry } from "../shell/storage";

export function useRecentPassages() {
  const [recent, setRecent] = useState<RecentEntry[]>(() => readList(LOCAL_KEYS.recentPassages));
  const remember = useCallback((entry: NewRecentEntry) => setRecent(pushEntry(LOCAL_KEYS.recentPassages, entry)), []);
  return { recent, remember };
}
