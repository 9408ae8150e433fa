// The edition catalog: the seven New Testament editions in catalog order, their Old Testament
// releases and the source editions with readers of their own. Compiled in; each release is pinned
// by the shared tables.

import type { ReferenceRange } from "./references";
import { isOldTestament } from "./canon";
import { joinReleases, SCRIPTURE_TABLES, type EditionLanguage } from "./scriptureTables";
import { ScriptureError } from "./scriptureError";

export type { EditionLanguage } from "./scriptureTables";

// Checked against the shared tables when the catalog is built: an identifier on one side only fails.
export type EditionId = "BSB" | "BLB" | "MSB" | "YLT" | "N1904" | "RP2018" | "TR-BOYD";
export type EditionGroup = "Critical/Eclectic" | "Byzantine Majority" | "Textus Receptus";

export interface EditionInventory {
  readonly chapters: number;
  readonly segments: number;
  readonly notes: number;
  readonly alternatives: number;
  readonly gaps: readonly string[];
}

/** A New Testament edition of the catalog. */
export interface Edition {
  readonly editionId: EditionId;
  readonly releaseId: string;
  readonly name: string;
  readonly language: EditionLanguage;
  readonly group: EditionGroup;
  readonly description: string;
  readonly editionLabel: string;
  readonly authority: string;
  readonly url: string;
  readonly rightsUrl: string;
  readonly rights: string;
  readonly included: readonly string[];
  readonly excluded: readonly string[];
  readonly inventory: EditionInventory;
}

export interface ReleaseArtifact {
  readonly path: string;
  readonly url: string;
  readonly sha256: string;
  readonly bytes?: number;
}

export interface OldTestamentInventory {
  readonly releaseId: string;
  readonly books: number;
  readonly chapters: number;
  readonly segments: number;
  readonly notes: number;
  readonly normalizedDifferences: number;
  readonly differenceKinds: Readonly<Record<string, number>>;
  readonly structureRoles: Readonly<Record<string, number>>;
}

/** The Old Testament release of an English edition. */
export interface OldTestamentRelease {
  readonly editionId: "BSB" | "BLB" | "MSB" | "YLT";
  readonly releaseId: string;
  readonly status: string;
  readonly scope: string;
  readonly predecessorNtRelease: string;
  readonly editionLabel: string;
  readonly authority: string;
  readonly rights: string;
  readonly rightsUrl: string;
  readonly artifacts: readonly ReleaseArtifact[];
  readonly evidence: readonly { readonly path: string; readonly sha256: string }[];
  readonly inventory: OldTestamentInventory;
  readonly included: readonly string[];
  readonly excluded: readonly string[];
  readonly ntGroupNotApplicableToOt: boolean;
  readonly draftDisclosure?: string;
  readonly otDisclosure?: string;
  readonly approvedCandidate: string;
  readonly approvalDate: string;
}

export type SourceEditionId = "LXX2012" | "WLC" | "CVUL";

/** An edition with a reader of its own, outside the catalog order. */
export interface SourceEdition {
  readonly editionId: SourceEditionId;
  readonly label: string;
  readonly releaseId: string;
}

const WESTERN_GAPS = [
  "MAT.17.21", "MAT.18.11", "MAT.23.14", "MRK.7.16", "MRK.9.44", "MRK.9.46", "MRK.11.26", "MRK.15.28",
  "LUK.17.36", "LUK.23.17", "JHN.5.4", "ACT.8.37", "ACT.15.34", "ACT.24.7", "ACT.28.29", "ROM.16.24",
] as const;
const MAJORITY_GAPS = ["LUK.17.36", "ACT.8.37", "ACT.15.34", "ACT.24.7"] as const;

const inventory = (segments: number, notes: number, alternatives: number, gaps: readonly string[]): EditionInventory => ({
  chapters: 260,
  segments,
  notes,
  alternatives,
  gaps,
});

const BSB_RIGHTS =
  "Public-domain dedication effective April 30, 2023; all uses freely permitted, including commercial reproduction and adaptation.";
const BEREAN_TERMS = "https://berean.bible/terms.htm";

type EditionDetails = Omit<Edition, "editionId" | "releaseId" | "language">;

// What this program says about each edition; the releases, their order and languages are those of
// the shared tables.
const EDITION_DETAILS: Readonly<Record<EditionId, EditionDetails>> = {
  BSB: {
    name: "Berean Standard Bible",
    group: "Critical/Eclectic",
    description: "Readable contemporary English; the foundational reading edition.",
    editionLabel: "Current, updated to 3rd Printing (publisher download listing)",
    authority:
      "Official bsb.txt supplies verbatim Scripture; official USJ supplies structure, headings and notes. Exact reviewed alignment differences retained separately.",
    url: "https://bereanbible.com",
    rightsUrl: BEREAN_TERMS,
    rights: BSB_RIGHTS,
    included: ["NT Scripture", "source paragraphs and headings", "publisher notes"],
    excluded: ["OT", "word alignment"],
    inventory: inventory(7941, 1312, 0, WESTERN_GAPS),
  },
  BLB: {
    name: "Berean Literal Bible — publisher draft",
    group: "Critical/Eclectic",
    description:
      "Literal English. This download is labeled an early draft by the publisher; brackets mark supplied English words.",
    editionLabel: "Berean Literal Bible (Draft), official TXT snapshot, 2026-09-05; no publisher release number supplied.",
    authority: "Official blb.txt, UTF-8. Verse layout: this artifact supplies no paragraph, heading or note markup.",
    url: "https://literalbible.com",
    rightsUrl: BEREAN_TERMS,
    rights: "Berean public-domain dedication, also printed in the downloaded text.",
    included: ["NT Scripture", "original supplied-word brackets"],
    excluded: ["OT", "paragraph reconstruction", "publisher notes unavailable in this artifact", "English–Greek alignment"],
    inventory: inventory(7941, 0, 0, WESTERN_GAPS),
  },
  MSB: {
    name: "Majority Standard Bible",
    group: "Byzantine Majority",
    description:
      "Readable English. The publisher identifies Robinson–Pierpont as its basis, without specifying the exact underlying release.",
    editionLabel: "Official MSB TXT snapshot 2026-09-05 with publisher repository USJ v5.9 structure and notes.",
    authority:
      "Official msb.txt (Windows-1252) governs wording; MSB_usj v5.9 governs paragraphing, headings and publisher notes. All differences recorded.",
    url: "https://majoritybible.com",
    rightsUrl: BEREAN_TERMS,
    rights: "Berean texts are public domain; repository LICENSING_INFO.md expressly includes USJ Bible text formats.",
    included: ["NT Scripture", "paragraphs and poetry", "publisher headings", "publisher notes"],
    excluded: ["OT", "unverified identity with RP2018", "word alignment"],
    inventory: inventory(7953, 3104, 0, MAJORITY_GAPS),
  },
  YLT: {
    name: "Young’s Literal Translation (1898)",
    group: "Textus Receptus",
    description: "Literal, archaic British English. Not a translation of the selected Boyd Greek compilation.",
    editionLabel: "YLT 1898 per eBible metadata; engylt source 2025-12-12, generated 2026-08-08; retrieved 2026-09-05.",
    authority: "eBible engylt USFX, independently reconciled against its verse-per-line export.",
    url: "https://ebible.org/details.php?id=engylt",
    rightsUrl: "https://ebible.org/engylt/copyright.htm",
    rights:
      "eBible identifies Young’s Literal Translation as public domain; its archived copyright page and metadata identify this transcription.",
    included: ["NT Scripture", "source paragraphs", "supplied-word brackets"],
    excluded: ["OT", "source fonts/styles", "unverified identity with selected Greek TR", "alignment"],
    inventory: inventory(7957, 0, 0, []),
  },
  N1904: {
    name: "Nestle 1904 — historical critical Greek",
    group: "Critical/Eclectic",
    description:
      "Eberhard Nestle’s 1904 historical critical Greek New Testament in Diego Renato dos Santos’s transcription. It is not the exact Greek behind BSB or BLB.",
    editionLabel:
      "Nestle 1904, transcription by Diego Renato dos Santos; biblicalhumanities/Nestle1904 commit 713f28a3b7d4d66132f5aa809fa223fe79762e5d.",
    authority: "Pinned xhtml/*-ap.xhtml base text. Source brackets, Mark’s alternative ending and the source’s 1913 annotation are retained.",
    url: "https://github.com/biblicalhumanities/Nestle1904",
    rightsUrl: "https://github.com/biblicalhumanities/Nestle1904/blob/master/xhtml/README.md",
    rights:
      "The xhtml README records the transcriber’s public-domain declaration. CrossWire independently identifies Nestle1904 as public domain. Repository layers have separate rights.",
    included: ["NT Greek base text", "source paragraphs and brackets", "Mark alternative ending", "source annotation"],
    excluded: ["morphology", "lexicon/glosses", "CC BY-SA XML markup layer", "fonts", "English alignment"],
    inventory: inventory(7942, 1, 2, WESTERN_GAPS.filter((gap) => gap !== "JHN.5.4")),
  },
  RP2018: {
    name: "Robinson–Pierpont 2018",
    group: "Byzantine Majority",
    description: "Named Byzantine Greek edition. Separate publisher alternatives are retained for John 7:53–8:11 and Acts 24:6–8.",
    editionLabel:
      "Robinson–Pierpont 2018; official repository v3.3.2, commit 27a45ff1b7be6c17ccbfeac414f3f55732ae8e28; README text state 2023-07-20.",
    authority: "Official csv-unicode/ccat/no-variants main text. PA.csv and ACT24.csv remain separate alternatives; ¶ is a paragraph marker.",
    url: "https://github.com/byztxt/byzantine-majority-text",
    rightsUrl: "https://github.com/byztxt/byzantine-majority-text/blob/master/LICENSE.txt",
    rights: "Official repository dedicates its code and text to the public domain.",
    included: ["NT Unicode Greek main text", "paragraph markers", "explicit PA and ACT24 alternatives"],
    excluded: ["morphology/Strong’s enrichment", "remaining apparatus", "essays", "fonts", "English alignment"],
    inventory: inventory(7953, 0, 15, MAJORITY_GAPS),
  },
  "TR-BOYD": {
    name: "Textus Receptus — Boyd compilation (2022)",
    group: "Textus Receptus",
    description:
      "Boyd’s compilation of Textus Receptus readings from Stephanus, Elzevir and Scrivener. This is not Scrivener 1894.",
    editionLabel:
      "Textus Receptus, Boyd compilation of September 2022; eBible grctr source/export 2026-09-03, retrieved 2026-09-05.",
    authority:
      "eBible grctr USFX, independently reconciled against its verse-per-line export. Subscriptions and comparison notes remain separate from verse text.",
    url: "https://ebible.org/details.php?id=grctr",
    rightsUrl: "https://ebible.org/grctr/copyright.htm",
    rights:
      "eBible identifies the Greek text as public domain and records the compiler’s public-domain dedication of the manuscript comparison footnotes.",
    included: ["NT Greek Scripture", "source paragraphing", "publisher comparison notes", "separately labeled subscriptions"],
    excluded: ["morphology/Strong’s enrichment", "unreviewed introduction in reading surface", "fonts", "English alignment"],
    inventory: inventory(7957, 342, 0, []),
  },
};

/** The New Testament editions in catalog order, the order of every edition list and picker. */
export const EDITIONS: readonly Edition[] = joinReleases(SCRIPTURE_TABLES.newTestament, EDITION_DETAILS, "editions.newTestament").map(
  ({ id, release, details }): Edition => ({ editionId: id, releaseId: release.releaseId, language: release.language, ...details }),
);

const OT_INCLUDED = ["OT Scripture", "source-supplied structure and notes where available"] as const;
const OT_EXCLUDED = ["Hebrew/Aramaic analysis", "Septuagint", "word alignment", "Calvenor commentary"] as const;

type OldTestamentEditionId = OldTestamentRelease["editionId"];

interface OldTestamentDetails {
  readonly notes: number;
  readonly normalizedDifferences: number;
  readonly structureRoles: Readonly<Record<string, number>>;
  readonly disclosures?: Pick<OldTestamentRelease, "draftDisclosure" | "otDisclosure">;
}

const OLD_TESTAMENT_DETAILS: Readonly<Record<OldTestamentEditionId, OldTestamentDetails>> = {
  BSB: { notes: 3542, normalizedDifferences: 1175, structureRoles: { "publisher-heading": 49, "scripture-title": 118 } },
  BLB: {
    notes: 0,
    normalizedDifferences: 0,
    structureRoles: {},
    disclosures: { draftDisclosure: "Publisher early draft; supplied-word brackets retained." },
  },
  MSB: {
    notes: 3542,
    normalizedDifferences: 1252,
    structureRoles: {},
    disclosures: { otDisclosure: "OT Scripture wording is identical to the pinned BSB OT; structured source remains MSB." },
  },
  YLT: { notes: 0, normalizedDifferences: 0, structureRoles: {} },
};

function oldTestamentRelease(editionId: OldTestamentEditionId, releaseId: string, details: OldTestamentDetails): OldTestamentRelease {
  const edition = requireEdition(editionId);
  return {
    editionId,
    releaseId,
    status: "approved English OT source/display release",
    scope: "39-book English Old Testament",
    predecessorNtRelease: edition.releaseId,
    editionLabel: edition.editionLabel,
    authority: edition.authority,
    rights: edition.rights,
    rightsUrl: edition.rightsUrl,
    artifacts: [],
    evidence: [],
    inventory: {
      releaseId,
      books: 39,
      chapters: 929,
      segments: 23145,
      notes: details.notes,
      normalizedDifferences: details.normalizedDifferences,
      differenceKinds: {},
      structureRoles: details.structureRoles,
    },
    included: OT_INCLUDED,
    excluded: OT_EXCLUDED,
    ntGroupNotApplicableToOt: true,
    ...details.disclosures,
    approvedCandidate: `${editionId.toLowerCase()}-ot-2026-10-07-candidate-v3`,
    approvalDate: "2026-10-07",
  };
}

function requireEdition(editionId: EditionId): Edition {
  const edition = EDITIONS.find((candidate) => candidate.editionId === editionId);
  if (!edition) throw new Error(`catalog lacks ${editionId}`);
  return edition;
}

/** The Old Testament releases of the four English editions. */
export const OLD_TESTAMENT_RELEASES: readonly OldTestamentRelease[] = joinReleases(
  SCRIPTURE_TABLES.oldTestament,
  OLD_TESTAMENT_DETAILS,
  "editions.oldTestament",
).map(({ id, release, details }) => oldTestamentRelease(id, release.releaseId, details));

const SOURCE_LABELS: Readonly<Record<SourceEditionId, string>> = {
  LXX2012: "LXX2012 · English Septuagint",
  WLC: "Westminster Leningrad Codex · Hebrew / Aramaic",
  CVUL: "Clementine Vulgate · Latin",
};

/** Source editions read by readers of their own (English Septuagint, Hebrew, Latin). */
export const SOURCE_EDITIONS: readonly SourceEdition[] = joinReleases(SCRIPTURE_TABLES.source, SOURCE_LABELS, "editions.source").map(
  ({ id, release, details }): SourceEdition => ({ editionId: id, label: details, releaseId: release.releaseId }),
);

/** The record of a source edition. */
export function sourceEdition(editionId: SourceEditionId): SourceEdition {
  const edition = SOURCE_EDITIONS.find((candidate) => candidate.editionId === editionId);
  if (!edition) throw new Error(`catalog lacks ${editionId}`);
  return edition;
}

/** The catalog record of an identifier, or undefined outside the catalog. */
export function findEdition(editionId: string): Edition | undefined {
  return EDITIONS.find((edition) => edition.editionId === editionId);
}

/** The catalog record of an identifier; outside the catalog the not-installed error. */
export function editionRecord(editionId: string): Edition {
  const edition = findEdition(editionId);
  if (!edition) throw notInstalled(editionId);
  return edition;
}

/** The error for an identifier outside the catalog. */
export function notInstalled(editionId: string): ScriptureError {
  return new ScriptureError("unsupported-edition", "The edition " + editionId + " is not installed.");
}

/** The Old Testament release of an edition; undefined for the Greek editions. */
export function oldTestamentRecord(editionId: string): OldTestamentRelease | undefined {
  return OLD_TESTAMENT_RELEASES.find((release) => release.editionId === editionId);
}

/** The English editions when any range starts or ends in the Old Testament, else all seven. */
export function editionsForPassage(ranges: readonly ReferenceRange[]): readonly Edition[] {
  const touchesOld = ranges.some((range) => isOldTestament(bookOf(range.start)) || isOldTestament(bookOf(range.end)));
  return touchesOld ? EDITIONS.filter((edition) => edition.language === "en") : EDITIONS;
}

/** The display name of an edition, falling back to the identifier. */
export function editionName(editionId: string): string {
  return findEdition(editionId)?.name ?? editionId;
}

function bookOf(reference: string): string {
  return reference.slice(0, 3);
}
