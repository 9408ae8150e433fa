// The three packaged inventories of publisher connections and the checks each file must pass.
import { ContentError } from "../../content/contentError";
import { isOldTestament } from "../../scripture/canon";
import { compareReferences, parseReference, type ReferenceRange } from "../../scripture/references";

export type ConnectionKind = "publisher-cross-reference" | "publisher-heading-reference";

export interface ConnectionRecord {
  readonly id: string;
  readonly kind: ConnectionKind;
  readonly sourceEdition: "BSB" | "MSB";
  readonly sourceRelease: string;
  readonly sourceRanges: readonly ReferenceRange[];
  readonly targetRanges: readonly ReferenceRange[];
  readonly noteId: string;
  readonly publisherNote: string;
  readonly originalReference: { readonly loc: string };
}

export type InventoryId = "bsb" | "msb" | "headings";

export interface Inventory {
  readonly id: InventoryId;
  readonly releaseId: string;
  /** The sentence shown when the build does not package this inventory. */
  readonly notInstalled: string;
  readonly loadFailed: string;
  readonly mismatch: string;
  readonly kind: ConnectionKind;
  readonly editions: readonly string[];
  readonly sourceReleases: readonly string[];
  /** The note inventories identify each note; the BSB file also states its coverage and schema. */
  readonly needsNoteId: boolean;
  readonly needsLoc: boolean;
  readonly needsNonEmptyNote: boolean;
  readonly strictFile: boolean;
}

const BSB_RELEASES = ["bsb-2026-09-05-m2-v1", "bsb-ot-2026-10-07-v1"];
const MSB_RELEASES = ["msb-ot-2026-10-07-v1", "msb-2026-09-05-m2-v2"];

/** In load order: BSB notes, MSB notes, headings. */
export const INVENTORIES: readonly Inventory[] = [
  {
    id: "bsb",
    releaseId: "bsb-testament-connections-2026-10-07-v1",
    notInstalled: "BSB publisher notes are not installed in this build.",
    loadFailed: "NT/OT connections could not be loaded.",
    mismatch: "NT/OT connections data is incomplete.",
    kind: "publisher-cross-reference",
    editions: ["BSB"],
    sourceReleases: BSB_RELEASES,
    needsNoteId: true,
    needsLoc: true,
    needsNonEmptyNote: false,
    strictFile: true,
  },
  {
    id: "msb",
    releaseId: "msb-testament-connections-2026-10-07-v1",
    notInstalled: "MSB publisher notes are not installed in this build.",
    loadFailed: "MSB connection source unavailable",
    mismatch: "MSB connection inventory mismatch",
    kind: "publisher-cross-reference",
    editions: ["MSB"],
    sourceReleases: MSB_RELEASES,
    needsNoteId: true,
    needsLoc: false,
    needsNonEmptyNote: true,
    strictFile: false,
  },
  {
    id: "headings",
    releaseId: "publisher-heading-connections-2026-10-07-v2",
    notInstalled: "Publisher heading references are not installed in this build.",
    loadFailed: "Publisher heading references unavailable",
    mismatch: "Publisher heading inventory mismatch",
    kind: "publisher-heading-reference",
    editions: ["BSB", "MSB"],
    sourceReleases: [...BSB_RELEASES, ...MSB_RELEASES],
    needsNoteId: false,
    needsLoc: true,
    needsNonEmptyNote: false,
    strictFile: false,
  },
];

export const CONNECTIONS_ROOT = "connections";
/** The release profile's count key of an inventory. */
export const inventoryCountKey = (inventory: Inventory): string => `${CONNECTIONS_ROOT}/${inventory.releaseId}`;

const isRecord = (value: unknown): value is Record<string, unknown> => typeof value === "object" && value !== null && !Array.isArray(value);
const nonEmptyText = (value: unknown): value is string => typeof value === "string" && value !== "";
const testamentOf = (reference: string): "OT" | "NT" => (isOldTestament(reference.split(".")[0] ?? "") ? "OT" : "NT");

/** The range's testament when both ends are references, in order, in one Testament; else null. */
export function rangeTestament(value: unknown): "OT" | "NT" | null {
  if (!isRecord(value) || typeof value.start !== "string" || typeof value.end !== "string") return null;
  try {
    parseReference(value.start);
    parseReference(value.end);
  } catch {
    return null;
  }
  if (compareReferences(value.start, value.end) > 0) return null;
  const testament = testamentOf(value.start);
  return testamentOf(value.end) === testament ? testament : null;
}

/** The testaments of a non-empty list of well-formed ranges, else null. */
function rangeListTestaments(value: unknown): ("OT" | "NT")[] | null {
  if (!Array.isArray(value) || value.length === 0) return null;
  const testaments = value.map(rangeTestament);
  return testaments.every((testament) => testament !== null) ? (testaments as ("OT" | "NT")[]) : null;
}

function validRecord(value: unknown, inventory: Inventory): value is ConnectionRecord {
  if (!isRecord(value)) return false;
  if (!nonEmptyText(value.id) || value.kind !== inventory.kind) return false;
  if (typeof value.sourceEdition !== "string" || !inventory.editions.includes(value.sourceEdition)) return false;
  if (typeof value.sourceRelease !== "string" || !inventory.sourceReleases.includes(value.sourceRelease)) return false;
  if (typeof value.publisherNote !== "string" || (inventory.needsNonEmptyNote && value.publisherNote === "")) return false;
  if (typeof value.noteId !== "string" || (inventory.needsNoteId && value.noteId === "")) return false;
  const loc = isRecord(value.originalReference) ? value.originalReference.loc : undefined;
  if (inventory.needsLoc ? !nonEmptyText(loc) : loc !== undefined && typeof loc !== "string") return false;
  const sources = rangeListTestaments(value.sourceRanges);
  const targets = rangeListTestaments(value.targetRanges);
  if (sources === null || targets === null) return false;
  return targets.every((testament) => testament !== sources[0]);
}

/** The inventory's records when the parsed file passes every check, else the inventory's mismatch error. */
export function checkInventory(document: unknown, inventory: Inventory, expectedCount: number): readonly ConnectionRecord[] {
  const refuse = () => new ContentError(inventory.mismatch);
  if (!isRecord(document) || document.releaseId !== inventory.releaseId || !Array.isArray(document.connections)) throw refuse();
  if (inventory.strictFile && (document.schemaVersion !== 1 || typeof document.coverage !== "string")) throw refuse();
  const records: unknown[] = document.connections;
  if (records.length !== expectedCount) throw refuse();
  if (!records.every((record) => validRecord(record, inventory))) throw refuse();
  const ids = new Set(records.map((record) => (record as ConnectionRecord).id));
  if (inventory.strictFile && ids.size !== records.length) throw refuse();
  return records as ConnectionRecord[];
}
