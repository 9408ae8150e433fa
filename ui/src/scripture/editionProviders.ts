// Edition by identifier: one passage provider per edition for the whole run.

import { editionRecord } from "./catalog";
import { createPassageProvider, type PassageProvider } from "./passageProvider";

const providers = new Map<string, PassageProvider>();

/**
 * The run's passage provider of a catalog edition, created on first use; an identifier outside
 * the catalog fails with the not-installed error.
 */
export function editionProvider(editionId: string): PassageProvider {
  const existing = providers.get(editionId);
  if (existing) return existing;
  const provider = createPassageProvider(editionRecord(editionId));
  providers.set(editionId, provider);
  return provider;
}

// The reading edition of "/" is needed at once; its provider exists from start.
editionProvider("BSB");
