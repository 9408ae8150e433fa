// Packet options: fields and defaults, the editions a passage allows, the commentary chapter
// groups, and validation in its fixed order with the first failing message.
import { ContentError } from "../../content/contentError";
import { bookByCode, isOldTestament } from "../../scripture/canon";
import { editionsForPassage } from "../../scripture/catalog";
import { expandRange, parsePassage, referenceAtOrdinal, referenceOrdinal, type ReferenceRange } from "../../scripture/references";
import type { CalendarTable } from "../lectionary/calendarTypes";
import { resolveSelection, sameVerses, type LectionarySelection } from "../lectionary/lectionarySelection";

export const PACKET_FLAGS = [
  "explanations",
  "relatedConnections",
  "relatedParallels",
  "relatedGreek",
  "relatedHebrew",
  "publisherNotes",
  "resourceLinks",
  "writingSpace",
  "relatedCommentary",
] as const;
export type PacketFlag = (typeof PACKET_FLAGS)[number];

/** The flags a version 1 configuration does not have. */
export const RELATED_FLAGS = ["relatedConnections", "relatedParallels", "relatedGreek", "relatedHebrew", "relatedCommentary"] as const;

export type PacketOptions = {
  readonly title: string;
  readonly reference: string;
  readonly editionIds: readonly string[];
  readonly lectionary?: LectionarySelection;
} & { readonly [K in PacketFlag]: boolean };

export const DEFAULT_OPTIONS: PacketOptions = {
  title: "Study packet",
  reference: "John 3:16–21",
  editionIds: ["BSB"],
  explanations: true,
  relatedConnections: false,
  relatedParallels: false,
  relatedGreek: false,
  relatedHebrew: false,
  publisherNotes: true,
  resourceLinks: true,
  writingSpace: false,
  relatedCommentary: false,
};

export const PACKET_MESSAGES = {
  title: "Enter a packet title of 1–120 characters.",
  longReference: "Use a shorter passage reference.",
  editions: "Choose at least one available edition. Greek NT editions require an NT-only packet.",
  invalidOption: "Invalid packet option.",
  differsFromAppointed: "The Scripture selection differs from the appointed readings. Start a custom packet to change the passages.",
  tooManyGroups: "Choose passages covering up to 20 commentary chapter groups.",
  notInstalled: "Not installed in this build.",
} as const;

export const TITLE_LIMIT = 120;
export const REFERENCE_LIMIT = 1500;
export const RANGE_LIMIT = 12;
export const CUSTOM_VERSE_LIMIT = 120;
export const SUNDAY_VERSE_LIMIT = 400;
export const EDITION_LIMIT = 7;
export const COMMENTARY_GROUP_LIMIT = 20;

export function rangeLimitMessage(verseLimit: number): string {
  return `Choose up to ${RANGE_LIMIT} ranges and ${verseLimit} verses for one packet.`;
}

export class PacketError extends ContentError {
  override name = "PacketError";
}

const bookOf = (reference: string): string => reference.slice(0, 3);

/** Each range's verses cut into runs of consecutive verses of one book. */
export function splitByBook(ranges: readonly ReferenceRange[]): ReferenceRange[] {
  const result: ReferenceRange[] = [];
  for (const range of ranges) {
    let first = referenceOrdinal(range.start);
    const last = referenceOrdinal(range.end);
    while (first <= last) {
      const start = referenceAtOrdinal(first);
      let end = first;
      while (end < last && bookOf(referenceAtOrdinal(end + 1)) === bookOf(start)) end += 1;
      result.push({ start, end: referenceAtOrdinal(end) });
      first = end + 1;
    }
  }
  return result;
}

const verseCount = (ranges: readonly ReferenceRange[]): number =>
  ranges.reduce((sum, range) => sum + referenceOrdinal(range.end) - referenceOrdinal(range.start) + 1, 0);

/** Packet ranges of a reference under a verse limit; throws the first failing message. */
export function packetRanges(reference: unknown, verseLimit: number): ReferenceRange[] {
  if (typeof reference !== "string") throw new PacketError(PACKET_MESSAGES.invalidOption);
  if (reference.length > REFERENCE_LIMIT) throw new PacketError(PACKET_MESSAGES.longReference);
  const ranges = parsePassage(reference);
  if (ranges.length > RANGE_LIMIT || verseCount(ranges) > verseLimit) throw new PacketError(rangeLimitMessage(verseLimit));
  return splitByBook(ranges);
}

/** The edition ids a packet of these ranges may print. */
export function availableEditionIds(ranges: readonly ReferenceRange[]): string[] {
  return editionsForPassage(ranges).map((edition) => edition.editionId);
}

export interface CommentaryGroup {
  readonly id: string;
  readonly collection: "kd" | "lenski";
  readonly title: string;
}

/** One group per book and chapter the verses touch, in order of first appearance. */
export function commentaryGroups(ranges: readonly ReferenceRange[]): CommentaryGroup[] {
  const groups = new Map<string, CommentaryGroup>();
  for (const range of ranges) {
    for (const verse of expandRange(range)) {
      const [book = "", chapter = ""] = verse.split(".");
      const key = `${book}:${chapter}`;
      if (groups.has(key)) continue;
      const old = isOldTestament(book);
      const name = bookByCode(book)?.name ?? book;
      groups.set(key, {
        id: `${old ? "kd" : "lenski"}:${key}`,
        collection: old ? "kd" : "lenski",
        title: `${name} · ${old ? "K&D source chapter group" : "Lenski chapter"} ${chapter}`,
      });
    }
  }
  return [...groups.values()];
}

/** The groups, or the grouping message for more than 20. */
export function checkedCommentaryGroups(ranges: readonly ReferenceRange[]): CommentaryGroup[] {
  const groups = commentaryGroups(ranges);
  if (groups.length > COMMENTARY_GROUP_LIMIT) throw new PacketError(PACKET_MESSAGES.tooManyGroups);
  return groups;
}

export function verseLimit(options: Pick<PacketOptions, "lectionary">): number {
  return options.lectionary === undefined ? CUSTOM_VERSE_LIMIT : SUNDAY_VERSE_LIMIT;
}

/** The packet ranges of valid options; throws the first failing message in the fixed order. */
export function validateOptions(options: PacketOptions, table: CalendarTable): ReferenceRange[] {
  const { title } = options as { title: unknown };
  if (typeof title !== "string" || title.trim() === "" || title.length > TITLE_LIMIT) throw new PacketError(PACKET_MESSAGES.title);
  if (options.lectionary !== undefined) resolveSelection(table, options.lectionary);
  const ranges = packetRanges(options.reference, verseLimit(options));
  if (options.lectionary !== undefined && !sameVerses(table, ranges, options.lectionary)) {
    throw new PacketError(PACKET_MESSAGES.differsFromAppointed);
  }
  const ids: unknown = options.editionIds;
  const available = new Set(availableEditionIds(ranges));
  if (
    !Array.isArray(ids) ||
    ids.length === 0 ||
    ids.length > EDITION_LIMIT ||
    new Set(ids).size !== ids.length ||
    !ids.every((id) => typeof id === "string" && available.has(id))
  ) {
    throw new PacketError(PACKET_MESSAGES.editions);
  }
  if (!PACKET_FLAGS.every((flag) => typeof (options as Record<string, unknown>)[flag] === "boolean")) {
    throw new PacketError(PACKET_MESSAGES.invalidOption);
  }
  if (options.relatedCommentary) checkedCommentaryGroups(ranges);
  return ranges;
}

/** The first failing message, or null for valid options. */
export function validationMessage(options: PacketOptions, table: CalendarTable): string | null {
  try {
    validateOptions(options, table);
    return null;
  } catch (error) {
    if (error instanceof ContentError) return error.message;
    throw error;
  }
}
