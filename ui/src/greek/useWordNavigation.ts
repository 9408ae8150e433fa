// Roving focus over the word buttons of one passage: the host keeps the active id here.
import { useMemo, useState } from "react";
import type { WordNavigation } from "./WordButton";

export function useWordNavigation(ids: readonly string[]): WordNavigation {
  const [activeId, setActiveId] = useState<string | null>(null);
  return useMemo(() => ({ ids, activeId, onActiveChange: setActiveId }), [ids, activeId]);
}
