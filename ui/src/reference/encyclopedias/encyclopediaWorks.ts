// The two packaged encyclopedias as this program knows them: ids, how lists name them, and the
// sentence for a work the build does not hold.

export const ENCYCLOPEDIA_RELEASE_ID = "encyclopedias-2026-10-16-v2";
export const ENCYCLOPEDIA_ROOT = "library/encyclopedias";

export type KnownWorkId = "isbe" | "lutheran";

interface KnownWork {
  /** In the index rows' type line: "<short> · <year>". */
  readonly short: string;
  /** After a heading match: "<label> · <name>". */
  readonly matchName: string;
  readonly notInstalled: string;
}

const KNOWN_WORKS: Readonly<Record<KnownWorkId, KnownWork>> = {
  isbe: {
    short: "ISBE",
    matchName: "ISBE",
    notInstalled: "The International Standard Bible Encyclopaedia is not installed in this build.",
  },
  lutheran: {
    short: "Lutheran",
    matchName: "Lutheran Cyclopedia",
    notInstalled: "The Lutheran Cyclopedia is not installed in this build.",
  },
};

export function isKnownWork(id: string): id is KnownWorkId {
  return id === "isbe" || id === "lutheran";
}

/** The short name of a work in lists; a work this program does not know keeps its id. */
export function workShortName(id: string): string {
  return isKnownWork(id) ? KNOWN_WORKS[id].short : id;
}

export function workMatchName(id: string): string {
  return isKnownWork(id) ? KNOWN_WORKS[id].matchName : id;
}

export function workNotInstalled(id: KnownWorkId): string {
  return KNOWN_WORKS[id].notInstalled;
}
