// The packet's rules of wording: absolute addresses, edition lines, the "also covers" line, text
// state lines and the "Included:" status.
import { isOldTestament } from "../../scripture/canon";
import type { ChapterSegment } from "../../scripture/chapterData";
import type { TextState } from "../../scripture/coverage";
import { displayPassage, type ReferenceRange } from "../../scripture/references";
import { PUBLISHER_WEBSITE } from "../../shell/publisher";
import type { AssembledPacket, PacketReading } from "./packetTypes";

/** An in-app address on the product website; any other address as it is. */
export function absoluteAddress(address: string): string {
  return address.startsWith("/") ? PUBLISHER_WEBSITE + address : address;
}

/** The lines an edition adds to a reading, in the Scripture section or under connections and parallels. */
export function editionLines(reading: Pick<PacketReading, "editionId" | "range">, place: "scripture" | "related"): string[] {
  if (reading.editionId === "MSB" && isOldTestament(reading.range.start.slice(0, 3))) return ["MSB uses the BSB Old Testament wording."];
  if (reading.editionId === "BLB") {
    return [place === "scripture" ? "Publisher draft. Supplied-word brackets are retained." : "Berean Literal Bible publisher draft; supplied-word brackets retained."];
  }
  return [];
}

/** The line of a segment whose anchors reach outside the wanted verses, else null. */
export function segmentAlsoCovers(segment: Pick<ChapterSegment, "anchors">, wanted: ReadonlySet<string>): string | null {
  if (segment.anchors.every((anchor) => wanted.has(anchor))) return null;
  const ranges: ReferenceRange[] = segment.anchors.map((anchor) => ({ start: anchor, end: anchor }));
  return `This joined source segment also covers ${displayPassage(ranges)}; its wording is retained in full.`;
}

export function textStateLine(state: TextState): string {
  if (state === "absent") return "Not in this edition’s main text.";
  if (state === "bracketed") return "Printed with brackets in this edition.";
  return "Source placement differs; recorded source numbering is retained.";
}

export function includedStatus(packet: AssembledPacket): string {
  return (
    `Included: ${packet.unitCount} textual comparisons · ${packet.connections.length} NT/OT connections · ` +
    `${packet.parallels.length} Gospel parallel groups · ${packet.greekStudyCount} Greek studies · ` +
    `${packet.hebrewStudyCount} Hebrew studies · ${packet.commentary.length} commentary chapter groups.`
  );
}
