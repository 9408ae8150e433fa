// The sentences of the Compare editions and publisher-note modes, exactly as the user reads them.

export const COMPARE_TEXTS = {
  explanationTab: "Commentary and explanation",
  explanationTabNotes: "Explanation",
  readingsTab: "Edition readings",
  sourcesTab: "Sources",
  sections: "Comparison sections",
  aboutReadings: "About edition readings",
  aboutOldTestament:
    "Compare English translation wording. MSB uses the BSB OT wording; BLB remains a publisher draft. English wording differences alone do not establish a difference in the underlying Hebrew or Aramaic text.",
  aboutNewTestament:
    "These are named editions, with their own wording and source placement. Differences in English wording alone do not establish a difference in the Greek text.",
  publisherNotes: "Publisher notes",
  reviewed: "Reviewed explanations",
  summary: "Edition summary",
  editionsPrint: "What the editions print",
  interpretation: "Calvenor interpretation",
  related: "Related explanation",
  noUnit: "No reviewed note is available for this passage. This does not mean there are no textual differences.",
  notInstalled: "Reviewed explanations are not installed in this build.",
  sources: "Sources",
  sourcesFor: "Sources for this explanation",
  noSources: "No reviewed explanation is available for this selection.",
  allSources: "All sources, editions and coverage",
  layout: "Comparison layout",
  compact: "Compact",
  comfortable: "Comfortable",
  chooseEditions: "Choose editions",
  editionsToCompare: "Editions to compare",
  showAll: "Show all editions",
  compactHint: "For synchronized scrolling with the chapter, choose Comfortable.",
  readInContext: "Read in context",
  makeMain: "Make this the main edition",
  mainEdition: "Main edition",
  bracketed: "This source marks part or all of the passage with brackets.",
  notesAdded: "Note categories are added by Orlenta to describe the publisher’s footnotes.",
  publisherNote: "Publisher note",
  alternatives: "Edition’s separate alternatives",
  sourceDetails: "Source details",
  septuagintHelp: "Greek word-token transcription; source verse numbering and correspondence may differ from English.",
  exploreGreek: "Explore Greek / Interlinear",
  englishGroup: "English translations",
} as const;

export const FOCUS_SENTENCES = {
  absent: "The disputed material is absent; neighboring verse text remains below.",
  bracketed: "The following continuous unit is present with source markers.",
  other: "The following continuous unit is present.",
} as const;

/** The element id of a unit's source item. */
export const sourceElementId = (unitId: string, sourceId: string): string => `${unitId}-source-${sourceId}`;
