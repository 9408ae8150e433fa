// The reviewed units of "/editorial/variants.json", as the reader's markers need them. Read by
// the same checks as the study panel's, once per page; a failed load is forgotten so that the
// next page tries again.

import { ContentError } from "../content/contentError";
import { loadDocument, type ContentFetch } from "../content/loadDocument";
import { PendingValue } from "../content/pendingCache";
import { hasFile } from "../content/releaseProfile";
import { readUnitsFile, UNIT_MESSAGES, UNITS_PATH } from "../greek/comparisons/reviewedUnits";
import type { UnitsState } from "./chapterModel";
import type { ReviewedUnitRef } from "./reviewedUnit";

export { UNITS_PATH };
export const UNITS_UNAVAILABLE = "Reviewed-note links could not be loaded. Scripture remains available.";

const pendingUnits = new PendingValue<ReviewedUnitRef[]>();

export interface LoadUnitsOptions {
  installed?: boolean;
  fetch?: ContentFetch;
  cache?: PendingValue<ReviewedUnitRef[]>;
}

/** "absent" when this content has no reviewed units; "failed" when they could not be read. */
export async function loadReviewedUnits(options: LoadUnitsOptions = {}): Promise<UnitsState> {
  const installed = options.installed ?? hasFile(UNITS_PATH.slice(1));
  if (!installed) return { status: "absent" };
  try {
    const units = await (options.cache ?? pendingUnits).get(() =>
      loadDocument(UNITS_PATH, {
        messages: { load: UNIT_MESSAGES.load },
        check: (document) => readUnitsFile(document),
        ...(options.fetch ? { fetch: options.fetch } : {}),
      }),
    );
    return { status: "loaded", units };
  } catch (error) {
    if (error instanceof ContentError) return { status: "failed" };
    throw error;
  }
}
