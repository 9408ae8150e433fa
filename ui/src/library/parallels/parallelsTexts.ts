// The fixed sentences of the parallels view.

export const PARALLELS_TEXTS = {
  lead: "Explore related accounts linked in BSB publisher headings. Choose a passage or browse by heading, then read the accounts side by side.",
  noneVisible:
    "No publisher links are indexed for this selection. This does not establish that another Gospel has no related account.",
  unknownParallel: "This Gospel parallel is unavailable in the preserved index.",
  sourceDataError: " This is a source data error.",
  absentVerse: ": absent in this edition’s main reading; see publisher notes.",
  boundaries:
    "The source passage follows the BSB section heading through the verse before the next heading. The other passages retain the publisher’s explicit reference ranges. Section boundaries do not establish quotation extent or an editorial harmonization.",
  about:
    "146 distinct passage groups preserve 361 publisher sections from the included BSB source, linking Matthew, Mark, Luke and John. Identical passage groups share a reading, retaining every original citation. Reciprocal headings with different passage boundaries remain separate. This collection follows publisher links and does not claim exhaustive coverage, a combined chronology, or an Calvenor interpretation.",
} as const;
