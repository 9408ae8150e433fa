// The twelve library collections in selector order, and the address of each.

export const COLLECTIONS = [
  { id: "comparisons", label: "Textual Comparisons" },
  { id: "articles", label: "Greek Word Studies" },
  { id: "lexicon", label: "Greek Lexicon" },
  { id: "hebrew", label: "Hebrew Word Studies" },
  { id: "research", label: "Septuagint Research" },
  { id: "connections", label: "NT/OT Connections" },
  { id: "parallels", label: "Gospel Parallels" },
  { id: "commentaries", label: "Commentaries" },
  { id: "lectionary", label: "Lectionary" },
  { id: "encyclopedias", label: "Encyclopedias" },
  { id: "packets", label: "Study Packets" },
  { id: "fulltext", label: "Search resource text" },
] as const;

export type CollectionId = (typeof COLLECTIONS)[number]["id"];

/** What `view` can name: the overview or one collection. */
export type LibraryViewId = "overview" | CollectionId;

export const LIBRARY_PATH = "/library";
export const OVERVIEW_ADDRESS = "/library?view=overview";
export const UNKNOWN_COLLECTION = "Unknown Library collection.";

const COLLECTION_IDS: ReadonlySet<string> = new Set(COLLECTIONS.map((collection) => collection.id));
const COLLECTION_LABELS = Object.fromEntries(COLLECTIONS.map(({ id, label }) => [id, label])) as Record<CollectionId, string>;

export function isCollectionId(value: string): value is CollectionId {
  return COLLECTION_IDS.has(value);
}

export function isLibraryViewId(value: string): value is LibraryViewId {
  return value === "overview" || isCollectionId(value);
}

export function collectionLabel(id: CollectionId): string {
  return COLLECTION_LABELS[id];
}

/** "/library?view=overview" for the overview, "/library?view=<id>" for a collection; throws for any other id. */
export function collectionAddress(id: string): string {
  if (id === "overview") return OVERVIEW_ADDRESS;
  if (!isCollectionId(id)) throw new Error(UNKNOWN_COLLECTION);
  return `${LIBRARY_PATH}?view=${id}`;
}
