// Load connections: the packaged inventories in order BSB, MSB, headings, each checked against the
// record count the release profile carries. Any failure becomes the panel's single alert; the
// detailed sentence stays on the error's cause.
import { ContentError } from "../../content/contentError";
import { contentPath } from "../../content/contentPath";
import { loadDocument, type ContentFetch } from "../../content/loadDocument";
import { hasRelease, releaseCount, releaseProfile, type ReleaseProfile } from "../../content/releaseProfile";
import { CONNECTIONS_ROOT, INVENTORIES, checkInventory, inventoryCountKey, type ConnectionRecord, type Inventory } from "./connectionRecords";

export { pairKey } from "./connectionPairs";
export type { ConnectionRecord } from "./connectionRecords";

export const CONNECTIONS_ALERT = "NT/OT connections could not be loaded. This is a data error, not an absence of connections.";

export interface LoadedConnections {
  /** Every record, BSB notes first, then MSB notes, then headings. */
  readonly connections: readonly ConnectionRecord[];
  /** Inventories this build does not package, in load order. */
  readonly notInstalled: readonly Inventory[];
}

export interface LoadConnectionsOptions {
  readonly profile?: ReleaseProfile;
  readonly fetch?: ContentFetch;
  readonly signal?: AbortSignal;
}

async function loadInventory(inventory: Inventory, options: LoadConnectionsOptions, profile: ReleaseProfile): Promise<readonly ConnectionRecord[]> {
  const expected = releaseCount(inventoryCountKey(inventory), "records", profile);
  if (expected === undefined) throw new ContentError(inventory.mismatch);
  return loadDocument(contentPath(CONNECTIONS_ROOT, inventory.releaseId, "index.json"), {
    messages: { load: inventory.loadFailed },
    check: (document) => checkInventory(document, inventory, expected),
    ...(options.signal ? { signal: options.signal } : {}),
    ...(options.fetch ? { fetch: options.fetch } : {}),
  });
}

export async function loadConnections(options: LoadConnectionsOptions = {}): Promise<LoadedConnections> {
  const profile = options.profile ?? releaseProfile;
  const installed = INVENTORIES.filter((inventory) => hasRelease(CONNECTIONS_ROOT, inventory.releaseId, profile));
  const notInstalled = INVENTORIES.filter((inventory) => !installed.includes(inventory));
  let lists: (readonly ConnectionRecord[])[];
  try {
    lists = await Promise.all(installed.map((inventory) => loadInventory(inventory, options, profile)));
  } catch (error) {
    options.signal?.throwIfAborted();
    throw new ContentError(CONNECTIONS_ALERT, { cause: error });
  }
  return { connections: lists.flat(), notInstalled };
}
