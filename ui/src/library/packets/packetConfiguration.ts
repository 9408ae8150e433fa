// The stored packet configuration: reading version 2 or the older version 1 key, migration to the
// fields of the options, and saving as version 2 only (the old key is never written or removed).
import { ContentError } from "../../content/contentError";
import { LOCAL_KEYS, readPreference, writeJson, type StorageWrite } from "../../shell/storage";
import type { CalendarTable } from "../lectionary/calendarTypes";
import type { LectionarySelection } from "../lectionary/lectionarySelection";
import { DEFAULT_OPTIONS, PACKET_FLAGS, PacketError, RELATED_FLAGS, validateOptions, type PacketOptions } from "./packetOptions";

export const UNSUPPORTED_CONFIGURATION = "This saved packet configuration is not supported.";

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === "object" && value !== null && !Array.isArray(value);

/** The stored text: the version 2 key, else the version 1 key, else null. */
export function readStoredConfiguration(): string | null {
  return readPreference(LOCAL_KEYS.studyPacket) ?? readPreference(LOCAL_KEYS.studyPacketPrevious);
}

/** Options from a stored text (defaults when none); throws the message of an unusable configuration. */
export function loadConfiguration(text: string | null, table: CalendarTable): PacketOptions {
  if (text === null) return DEFAULT_OPTIONS;
  let stored: unknown;
  try {
    stored = JSON.parse(text);
  } catch {
    throw new PacketError(UNSUPPORTED_CONFIGURATION);
  }
  if (!isRecord(stored) || (stored.schemaVersion !== 1 && stored.schemaVersion !== 2) || !isRecord(stored.options)) {
    throw new PacketError(UNSUPPORTED_CONFIGURATION);
  }
  const source = stored.options;
  const flags = Object.fromEntries(PACKET_FLAGS.map((flag) => [flag, source[flag]]));
  for (const flag of RELATED_FLAGS) flags[flag] ??= false;
  const options = {
    title: source.title,
    reference: source.reference,
    editionIds: source.editionIds,
    ...flags,
    ...(source.lectionary !== undefined ? { lectionary: source.lectionary as LectionarySelection } : {}),
  } as PacketOptions;
  validateOptions(options, table);
  return options;
}

export type SaveOutcome = StorageWrite | "invalid";

/** Stores valid options as version 2; options that do not validate are not stored. */
export function saveConfiguration(options: PacketOptions, table: CalendarTable): SaveOutcome {
  try {
    validateOptions(options, table);
  } catch (error) {
    if (error instanceof ContentError) return "invalid";
    throw error;
  }
  return writeJson(LOCAL_KEYS.studyPacket, { schemaVersion: 2, options });
}
