// The sentences of the connections panel and chapter section, exactly as the reader sees them.
import type { KindFilter, ReviewedKind } from "./connectionPairs";
import type { ReviewedClassification } from "./reviewedConnections";

export type ClassifyConnection = (connectionId: string) => ReviewedClassification | undefined;

export const CONNECTION_TEXTS = {
  panelLabel: "Related NT/OT passages",
  sectionTitle: "NT/OT connections",
  loading: "Loading connections…",
  noneAll: "No indexed publisher cross-reference overlaps this selection.",
  noneFiltered: "No approved connections match this filter and selection.",
  coverage: " This index covers explicit reference objects in BSB and MSB notes and headings; it is not a complete account of the NT’s use of the OT.",
  unavailable: "That connection is unavailable; showing another indexed connection when available.",
  readHeading: "Read the connected passages",
  displayGroup: "Connected passage display",
  swap: "⇄ Swap passages",
  details: "Details and passage options",
  about: "About these references",
  aboutText:
    "Cross-references from Berean Standard Bible and Majority Standard Bible publisher notes and explicitly marked headings, shown in both directions. Publisher references alone do not establish quotation, allusion or parallel classifications; approved editorial labels are shown separately. An anchor identifies the verse carrying a note or opening a heading; it does not establish quotation extent. Other editions retain their own wording.",
  kindSelector: "Connection type",
  adjust: "Adjust passages",
  ntInput: "NT display passage",
  otInput: "OT display passage",
  compare: "Compare these passages",
  restore: "Restore publisher passages",
  useReviewed: "Use reviewed quotation selection",
  loadingPassages: "Loading passages…",
  passageFailed: "The connected passage could not be loaded. Try again or open its reading link.",
  readInContext: "Read in context →",
  classificationNote: "Connection classifications require an approved review record. Unclassified references remain publisher cross-references.",
} as const;

export const KIND_FILTER_LABELS: Readonly<Record<KindFilter, string>> = {
  all: "All publisher references",
  quotation: "Reviewed quotations",
  allusion: "Reviewed allusions",
  parallel: "Reviewed broader parallels",
  unclassified: "Unclassified publisher references",
};

const KIND_LABELS: Readonly<Record<ReviewedKind, string>> = { quotation: "Quotation", allusion: "Allusion", parallel: "Parallel" };
export const reviewedKindLabel = (kind: ReviewedKind): string => KIND_LABELS[kind];

export type DisplaySource = "publisher" | "reviewed" | "manual";
export const DISPLAY_SOURCE_LABELS: Readonly<Record<DisplaySource, string>> = {
  publisher: "Publisher passages",
  reviewed: "Reviewed quotation",
  manual: "Your selection",
};
