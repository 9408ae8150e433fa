// The approved reviewed units of "/editorial/variants.json", as the reader's markers need them.
// Loaded once per page; a failed load is forgotten so that the next page tries again.

import { ContentError } from "../content/contentError";
import { asList, asRecord, expectField } from "../content/documentChecks";
import { loadDocument, type ContentFetch } from "../content/loadDocument";
import { PendingValue } from "../content/pendingCache";
import { hasFile } from "../content/releaseProfile";
import { isReference } from "../scripture/references";
import type { UnitsState } from "./chapterModel";
import type { ReviewedUnitRef } from "./reviewedUnit";

export const UNITS_PATH = "/editorial/variants.json";
export const UNITS_UNAVAILABLE = "Reviewed-note links could not be loaded. Scripture remains available.";

function readRange(value: unknown): { start: string; end: string } {
  const range = asRecord(value, UNITS_UNAVAILABLE);
  if (typeof range.start !== "string" || typeof range.end !== "string" || !isReference(range.start) || !isReference(range.end)) {
    throw new ContentError(UNITS_UNAVAILABLE);
  }
  return { start: range.start, end: range.end };
}

/** The approved units with their identity, title, ranges and presentation. */
export function readApprovedUnits(document: unknown): ReviewedUnitRef[] {
  const file = asRecord(document, UNITS_UNAVAILABLE);
  expectField(file, "schemaVersion", 1, UNITS_UNAVAILABLE);
  return asList(file.units, UNITS_UNAVAILABLE)
    .map((value) => asRecord(value, UNITS_UNAVAILABLE))
    .filter((unit) => unit.status === "approved")
    .map((unit): ReviewedUnitRef => {
      if (typeof unit.id !== "string" || typeof unit.title !== "string") throw new ContentError(UNITS_UNAVAILABLE);
      const ranges = asList(unit.ranges, UNITS_UNAVAILABLE, 1).map(readRange);
      const presentation = typeof unit.presentation === "string" ? unit.presentation : undefined;
      return presentation === undefined ? { id: unit.id, title: unit.title, ranges } : { id: unit.id, title: unit.title, ranges, presentation };
    });
}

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
        messages: { load: UNITS_UNAVAILABLE },
        check: readApprovedUnits,
        ...(options.fetch ? { fetch: options.fetch } : {}),
      }),
    );
    return { status: "loaded", units };
  } catch (error) {
    if (error instanceof ContentError) return { status: "failed" };
    throw error;
  }
}
