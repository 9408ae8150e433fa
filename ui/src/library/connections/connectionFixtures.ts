// Small connection records and inventories for tests.
import type { ReleaseProfile } from "../../content/releaseProfile";
import { INVENTORIES, inventoryCountKey, type ConnectionRecord, type InventoryId } from "./connectionRecords";

const range = (text: string) => {
  const [start, end] = text.split("-");
  return { start: start!, end: end ?? start! };
};

/** A record from "GEN.1.3" style range texts (several ranges separated by ","). */
export function connection(id: string, source: string, target: string, extra: Partial<ConnectionRecord> = {}): ConnectionRecord {
  const ot = /^(GEN|RUT|PSA|ISA|MAL|LEV|EXO|DEU)/.test(source);
  return {
    id,
    kind: "publisher-cross-reference",
    sourceEdition: "BSB",
    sourceRelease: ot ? "bsb-ot-2026-10-07-v1" : "bsb-2026-09-05-m2-v1",
    sourceRanges: source.split(",").map(range),
    targetRanges: target.split(",").map(range),
    noteId: `${source.split(",")[0]}.note.1`,
    publisherNote: `note ${id}`,
    originalReference: { loc: target },
    ...extra,
  };
}

export const inventory = (id: InventoryId) => INVENTORIES.find((entry) => entry.id === id)!;

export function inventoryFile(id: InventoryId, connections: readonly unknown[]): Record<string, unknown> {
  return { schemaVersion: 1, releaseId: inventory(id).releaseId, coverage: "Test coverage.", connections };
}

/** A profile packaging the given inventories with their record counts. */
export function connectionsProfile(files: Partial<Record<InventoryId, readonly unknown[]>>, base: ReleaseProfile): ReleaseProfile {
  const entries = Object.entries(files) as [InventoryId, readonly unknown[]][];
  return {
    ...base,
    releases: [...base.releases.filter((r) => !r.startsWith("connections/")), ...entries.map(([id]) => inventoryCountKey(inventory(id)))],
    counts: { ...base.counts, ...Object.fromEntries(entries.map(([id, list]) => [inventoryCountKey(inventory(id)), { records: list.length }])) },
  };
}
