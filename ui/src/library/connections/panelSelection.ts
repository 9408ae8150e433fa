// Which connection the panel selects and which sides it displays.
import { displayPassage, type ReferenceRange } from "../../scripture/references";
import type { ConnectionRecord } from "./connectionRecords";
import { overlapping } from "./connectionPairs";
import type { DisplaySource } from "./connectionTexts";
import { byTestament, side, type DisplaySide } from "./displaySides";
import type { ReviewedClassification } from "./reviewedConnections";
import { checkSide } from "./sideCheck";

export interface Selection {
  readonly connection: ConnectionRecord | null;
  readonly unavailable: boolean;
}

/** The connection named by the parameter; a name matching no record falls back to the first overlapping one. */
export function selectConnection(connections: readonly ConnectionRecord[], query: readonly ReferenceRange[], named: string | null): Selection {
  if (named === null) return { connection: null, unavailable: false };
  const found = connections.find((connection) => connection.id === named);
  if (found) return { connection: found, unavailable: false };
  return { connection: overlapping(connections, query)[0] ?? null, unavailable: true };
}

export interface Display {
  readonly source: DisplaySource;
  readonly sides: readonly DisplaySide[];
  readonly ntText: string;
  readonly otText: string;
  /** A typed side that failed its check; the sides before it stay. */
  readonly error: string | null;
}

/** A display of the sides with the two inputs showing them. */
export function displayOf(source: DisplaySource, sides: readonly DisplaySide[], error: string | null = null): Display {
  const { newTestament, oldTestament } = byTestament(sides);
  return {
    source,
    sides,
    ntText: newTestament ? displayPassage(newTestament.ranges) : "",
    otText: oldTestament ? displayPassage(oldTestament.ranges) : "",
    error,
  };
}

export function publisherDisplay(connection: ConnectionRecord): Display {
  return displayOf("publisher", [side(connection.sourceRanges), side(connection.targetRanges)]);
}

/** Typed sides checked; on success the manual display, else the message. */
export function manualSides(ntText: string, otText: string): { sides: DisplaySide[] } | { error: string } {
  const nt = checkSide(ntText, false);
  if (!nt.ok) return { error: nt.message };
  const ot = checkSide(otText, true);
  if (!ot.ok) return { error: ot.message };
  return { sides: [side(nt.ranges), side(ot.ranges)] };
}

/** The display on selection: reviewed ranges unless `display` asks for the publisher's, then the address's manual sides. */
export function initialDisplay(connection: ConnectionRecord, reviewed: ReviewedClassification | undefined, params: URLSearchParams): Display {
  let display = publisherDisplay(connection);
  if (params.get("display") !== "publisher" && reviewed?.display) {
    display = displayOf("reviewed", [side(reviewed.display.newTestament), side(reviewed.display.oldTestament)]);
  }
  const ntText = params.get("ntDisplay");
  const otText = params.get("otDisplay");
  if (ntText === null || otText === null) return display;
  const manual = manualSides(ntText, otText);
  return "error" in manual ? { ...display, error: manual.error } : displayOf("manual", manual.sides);
}
