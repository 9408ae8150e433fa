// Where the index was left when an entry was opened from it: per index address, the scroll offset
// and the entry whose link gets focus again.
import { readJson, sessionKeyFor, writeJson } from "../../shell/storage";

export interface IndexPlace {
  readonly y: number;
  /** "<work>:<entry id>" */
  readonly id: string;
}

export function rememberIndexPlace(indexAddress: string, place: IndexPlace): void {
  writeJson(sessionKeyFor.encyclopediaList(indexAddress), place, "session");
}

export function readIndexPlace(indexAddress: string): IndexPlace | null {
  const value = readJson(sessionKeyFor.encyclopediaList(indexAddress), "session");
  if (typeof value !== "object" || value === null) return null;
  const { y, id } = value as Record<string, unknown>;
  return typeof y === "number" && Number.isFinite(y) && typeof id === "string" ? { y, id } : null;
}
