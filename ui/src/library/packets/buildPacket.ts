// Build packet: validated options gathered into the assembled packet through the owners' loaders.
// Every load carries the build's signal; any failure ends the build with its message, and a
// cancelled build rejects with the signal's reason.
import { ContentError } from "../../content/contentError";
import type { ContentFetch } from "../../content/loadDocument";
import { releaseProfile, type ReleaseProfile } from "../../content/releaseProfile";
import { editionRecord, findEdition } from "../../scripture/catalog";
import { createPassageProvider, type PassageProvider } from "../../scripture/passageProvider";
import { expandRange, type ReferenceRange } from "../../scripture/references";
import { overlapping, pairKey } from "../connections/connectionPairs";
import { rangesInOldTestament } from "../connections/displaySides";
import { loadConnections } from "../connections/loadConnections";
import { reviewedConnections } from "../connections/reviewedConnections";
import { checkCollectionFile, checkExcerptShard, documentBlocks } from "../fulltext/searchChecks";
import { openSearchRelease, type SearchRelease } from "../fulltext/searchFiles";
import type { CollectionFile } from "../fulltext/searchTypes";
import type { CalendarTable } from "../lectionary/calendarTypes";
import { mergeReadingRanges, resolveSelection } from "../lectionary/lectionarySelection";
import { groupRecords, recordOverlaps, sortedRanges } from "../parallels/parallelGroups";
import { loadParallelsIndex, type ParallelRecord } from "../parallels/parallelsIndex";
import { commentaryInstalled, familyInstalled } from "./packetFamilies";
import { PacketError, checkedCommentaryGroups, validateOptions, type CommentaryGroup, type PacketOptions } from "./packetOptions";
import type { AssembledPacket, PacketCommentary, PacketConnection, PacketParallel, PacketReading } from "./packetTypes";

export const BUILD_MESSAGES = {
  coverage: "Scripture coverage is unavailable. The packet cannot be printed with an incomplete reading.",
  missingNote: "A linked publisher note is unavailable. Please reload the source data.",
} as const;

export const commentaryUnavailable = (title: string): string => `Related commentary is unavailable for ${title}.`;
export const commentaryIncomplete = (title: string): string => `Related commentary is incomplete for ${title}.`;

export interface BuildContext {
  readonly table: CalendarTable;
  readonly signal: AbortSignal;
  readonly profile?: ReleaseProfile;
  readonly fetch?: ContentFetch;
  /** The search release's pinned manifest digest; default the build's own. */
  readonly searchManifestSha256?: string;
}

/** A fresh passage loader per edition for one build, its requests bound to the build's signal. */
function providersFor(context: BuildContext): (editionId: string) => PassageProvider {
  const providers = new Map<string, PassageProvider>();
  const request = context.fetch ?? ((path: string, init: RequestInit) => fetch(path, init));
  const contentFetch: ContentFetch = (path, init) => request(path, { ...init, signal: context.signal });
  return (editionId) => {
    let provider = providers.get(editionId);
    if (provider === undefined) {
      provider = createPassageProvider(editionRecord(editionId), { profile: context.profile ?? releaseProfile, contentFetch });
      providers.set(editionId, provider);
    }
    return provider;
  };
}

/** One range in one edition: complete coverage, and the notes anchored in the range or named by its coverage, each once. */
export async function readRange(provider: PassageProvider, range: ReferenceRange, signal: AbortSignal): Promise<PacketReading> {
  const passage = await provider.getPassage([range]);
  signal.throwIfAborted();
  if (passage.coverage.some((entry) => entry.dataState !== "available" || entry.textState === "unknown")) {
    throw new PacketError(BUILD_MESSAGES.coverage);
  }
  const chapters = await provider.getReadingChapters([range]);
  signal.throwIfAborted();
  const verses = new Set(expandRange(range));
  const named = new Set(passage.coverage.flatMap((entry) => entry.publisherNoteIds));
  const notes = new Map<string, PacketReading["notes"][number]>();
  for (const note of chapters.flatMap((chapter) => chapter.notes)) {
    if ((verses.has(note.anchor) || named.has(note.id)) && !notes.has(note.id)) notes.set(note.id, note);
  }
  if ([...named].some((id) => !notes.has(id))) throw new PacketError(BUILD_MESSAGES.missingNote);
  const edition = editionRecord(provider.editionId);
  return {
    editionId: edition.editionId,
    name: edition.name,
    releaseId: passage.releaseId,
    range,
    segments: passage.segments,
    coverage: passage.coverage,
    notes: [...notes.values()],
    sourceUrl: edition.url,
  };
}

/** The English editions of the packet, or BSB when only Greek editions are chosen. */
export function englishEditions(editionIds: readonly string[]): string[] {
  const english = editionIds.filter((id) => findEdition(id)?.language === "en");
  return english.length > 0 ? english : ["BSB"];
}


async function readAll(
  ranges: readonly ReferenceRange[],
  editionIds: readonly string[],
  provider: (editionId: string) => PassageProvider,
  signal: AbortSignal,
): Promise<PacketReading[]> {
  // Requested together; ranges outer, editions inner in the result.
  return Promise.all(ranges.flatMap((range) => editionIds.map((editionId) => readRange(provider(editionId), range, signal))));
}

async function gatherConnections(
  ranges: readonly ReferenceRange[],
  english: readonly string[],
  provider: (editionId: string) => PassageProvider,
  context: BuildContext,
): Promise<PacketConnection[]> {
  const { signal } = context;
  const loadOptions = { signal, ...(context.profile ? { profile: context.profile } : {}), ...(context.fetch ? { fetch: context.fetch } : {}) };
  const [{ connections }, records] = await Promise.all([
    loadConnections(loadOptions),
    reviewedConnections(context.profile ?? releaseProfile)?.load(signal) ?? Promise.resolve(null),
  ]);
  const byPair = new Map<string, typeof connections[number][]>();
  for (const connection of connections) {
    const key = pairKey(connection);
    byPair.set(key, [...(byPair.get(key) ?? []), connection]);
  }
  const chosen = new Map<string, (typeof connections)[number]>();
  for (const connection of overlapping(connections, ranges)) {
    const key = pairKey(connection);
    if (!chosen.has(key)) chosen.set(key, connection);
  }
  return Promise.all(
    [...chosen].map(async ([key, connection]): Promise<PacketConnection> => {
    const label = records?.classification(connection.id) ?? null;
    const oldFirst = rangesInOldTestament(connection.sourceRanges);
    const ntSide = oldFirst ? connection.targetRanges : connection.sourceRanges;
    const otSide = oldFirst ? connection.sourceRanges : connection.targetRanges;
    const ntRanges = mergeReadingRanges(label?.display?.newTestament ?? ntSide);
    const otRanges = mergeReadingRanges(label?.display ? label.display.oldTestament : otSide);
    const readings = await readAll([...ntRanges, ...otRanges], english, provider, signal);
    return { id: connection.id, citations: byPair.get(key) ?? [connection], label, ntRanges, otRanges, readings };
    }),
  );
}

async function gatherParallels(
  ranges: readonly ReferenceRange[],
  english: readonly string[],
  provider: (editionId: string) => PassageProvider,
  context: BuildContext,
): Promise<PacketParallel[]> {
  const { signal } = context;
  const records = await loadParallelsIndex({ signal, ...(context.profile ? { profile: context.profile } : {}), ...(context.fetch ? { fetch: context.fetch } : {}) });
  const matching = groupRecords(records).filter((group) => group.records.some((record) => recordOverlaps(record, ranges)));
  return Promise.all(
    matching.map(async (group): Promise<PacketParallel> => {
      const first = group.records[0] as ParallelRecord;
      const readings = await readAll(sortedRanges(first), english, provider, signal);
      return { id: first.id, title: first.title, citations: group.records, readings };
    }),
  );
}

export async function gatherCommentary(groups: readonly CommentaryGroup[], context: BuildContext): Promise<PacketCommentary[]> {
  const { signal } = context;
  const release: SearchRelease = openSearchRelease({
    ...(context.fetch ? { fetch: context.fetch } : {}),
    ...("searchManifestSha256" in context ? { manifestSha256: context.searchManifestSha256 } : {}),
  });
  const files = new Map<string, Promise<CollectionFile>>();
  const collection = async (key: CommentaryGroup["collection"]) => {
    const manifest = await release.entry();
    let file = files.get(key);
    if (file === undefined) {
      file = release.load(`${key}.bin`, checkCollectionFile(key, manifest.counts[key]), signal);
      files.set(key, file);
    }
    return file;
  };
  const result: PacketCommentary[] = [];
  for (const group of groups) {
    const file = await collection(group.collection);
    const doc = file.documents.find((entry) => entry.id === group.id);
    if (doc === undefined) throw new PacketError(commentaryUnavailable(group.title));
    const incomplete = commentaryIncomplete(group.title);
    // The release loader keeps each verified shard, so a shard serves every group it holds.
    const shard = await release.load(doc.shard, (document) => checkExcerptShard(document, incomplete), signal);
    const blocks = documentBlocks(shard, doc, incomplete);
    if (blocks.length < 2) throw new PacketError(incomplete);
    result.push({ doc, title: group.title, paragraphs: blocks.slice(1) });
  }
  return result;
}

/** The assembled packet of the options; rejects with the first failure's message or the signal's reason. */
export async function buildPacket(options: PacketOptions, context: BuildContext): Promise<AssembledPacket> {
  const { signal } = context;
  const profile = context.profile ?? releaseProfile;
  const ranges = validateOptions(options, context.table);
  const lectionary = options.lectionary === undefined ? null : resolveSelection(context.table, options.lectionary);
  const wanted = (flag: Parameters<typeof familyInstalled>[0]) => options[flag] && familyInstalled(flag, profile);
  const provider = providersFor(context);
  const english = englishEditions(options.editionIds);

  const groups = wanted("relatedCommentary")
    ? checkedCommentaryGroups(ranges).filter((group) => commentaryInstalled(group.collection, profile))
    : [];
  const none = Promise.resolve([]);
  const [readings, connections, commentary, parallels] = await Promise.all([
    readAll(ranges, options.editionIds, provider, signal),
    wanted("relatedConnections") ? gatherConnections(ranges, english, provider, context) : none,
    groups.length > 0 ? gatherCommentary(groups, context) : none,
    wanted("relatedParallels") ? gatherParallels(ranges, english, provider, context) : none,
  ]);
  signal.throwIfAborted();
  return {
    options,
    ranges,
    lectionary,
    readings,
    connections,
    parallels,
    commentary,
    unitCount: 0,
    greekStudyCount: 0,
    hebrewStudyCount: 0,
    matchingNotes: [],
  };
}

/** A message a failed build shows; a cancelled build shows nothing (null). */
export function buildFailureMessage(error: unknown, signal: AbortSignal): string | null {
  if (signal.aborted) return null;
  if (error instanceof ContentError) return error.message;
  throw error;
}
