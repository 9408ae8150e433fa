// The search release and its seven collections, in the order of the selector and of loading.

export const SEARCH_RELEASE_ID = "library-search-2026-11-08-v11";
export const SEARCH_ROOT = "library/search";
export const MANIFEST_PATH = "manifest.json";

export const SEARCH_COLLECTIONS = [
  { key: "greek", label: "Calvenor Greek studies" },
  { key: "hebrew", label: "Calvenor Hebrew studies" },
  { key: "comparisons", label: "Textual comparisons" },
  { key: "lenski", label: "Lenski" },
  { key: "kd", label: "Keil & Delitzsch" },
  { key: "isbe", label: "ISBE (1915)" },
  { key: "lutheran", label: "Lutheran Cyclopedia (1899)" },
] as const;

export type CollectionKey = (typeof SEARCH_COLLECTIONS)[number]["key"];

export const COLLECTION_KEYS: readonly CollectionKey[] = SEARCH_COLLECTIONS.map((collection) => collection.key);

const KEYS: ReadonlySet<string> = new Set(COLLECTION_KEYS);

export function isCollectionKey(value: string): value is CollectionKey {
  return KEYS.has(value);
}

export function searchCollectionLabel(key: CollectionKey): string {
  return SEARCH_COLLECTIONS.find((collection) => collection.key === key)?.label ?? key;
}

/** The posting shards per collection: one per term bucket. */
export const BUCKET_COUNT = 32;
