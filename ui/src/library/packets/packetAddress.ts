// What the builder's address asks for: a passage or an appointed Sunday packet, applied to the
// stored options, and the address with those parameters removed.
import { ContentError } from "../../content/contentError";
import { displayPassage, type ReferenceRange } from "../../scripture/references";
import type { CalendarTable } from "../lectionary/calendarTypes";
import { selectionFromQuery } from "../lectionary/lectionarySelection";
import { CUSTOM_VERSE_LIMIT, TITLE_LIMIT, availableEditionIds, packetRanges, type PacketOptions } from "./packetOptions";

const TRIGGERS = ["passage", "lectionary", "addResource", "addStudy", "addComparison", "addConnection"];
const REMOVED = ["passage", "packetEdition", "lectionary", "readingChoices", "extended", "addResource", "addBlock", "addStudy", "addComparison", "addConnection"];

export interface AddressRequest {
  readonly options: PacketOptions;
  readonly error: string | null;
  /** The lectionary packet opened from the address (saving resumes). */
  readonly appointed: boolean;
  /** The query string to replace the current one with, or null to leave it. */
  readonly cleanedQuery: string | null;
}

function onlyEdition(requested: string | null, ranges: readonly ReferenceRange[], fallback: readonly string[]): readonly string[] {
  return requested !== null && availableEditionIds(ranges).includes(requested) ? [requested] : fallback;
}

/** The stored options with the address's passage or lectionary selection applied. */
export function applyAddress(query: string, stored: PacketOptions, table: CalendarTable): AddressRequest {
  const params = new URLSearchParams(query);
  let options = stored;
  let error: string | null = null;
  let appointed = false;
  const edition = params.get("packetEdition");
  try {
    const passage = params.get("passage");
    if (passage !== null) {
      const { lectionary: _dropped, ...custom } = stored;
      const ranges = packetRanges(passage, CUSTOM_VERSE_LIMIT);
      options = { ...custom, reference: displayPassage(ranges), editionIds: onlyEdition(edition, ranges, custom.editionIds) };
    } else {
      const chosen = selectionFromQuery(table, query);
      if (chosen !== null) {
        const { observance, ranges } = chosen.resolved;
        appointed = true;
        options = {
          ...stored,
          lectionary: chosen.selection,
          title: `${observance.title} · ${observance.date}`.slice(0, TITLE_LIMIT),
          reference: displayPassage(ranges),
          editionIds: onlyEdition(edition, ranges, ["BSB"]),
        };
      }
    }
  } catch (failure) {
    if (!(failure instanceof ContentError)) throw failure;
    error = failure.message;
  }
  let cleanedQuery: string | null = null;
  if (TRIGGERS.some((name) => params.has(name))) {
    for (const name of REMOVED) params.delete(name);
    cleanedQuery = params.toString();
  }
  return { options, error, appointed, cleanedQuery };
}
