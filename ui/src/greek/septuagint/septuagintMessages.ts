// The sentences of the Septuagint loaders, exactly as the user reads them.
export const SEPTUAGINT_MESSAGES = {
  canonicalLoad: "The local Septuagint data could not be loaded.",
  canonicalRelease: "Septuagint release mismatch.",
  canonicalChapter: "Septuagint chapter data is incomplete or invalid.",
  oneTestament: "Choose Greek study within one Testament.",
  invalidLemma: "Invalid Septuagint lemma identifier",
  incompleteLemma: "Septuagint occurrence data is incomplete or invalid.",
  researchLoad: "Septuagint research data unavailable",
  researchRelease: "Septuagint research release mismatch",
  inventory: "Incomplete research inventory",
  unknownBook: "Unknown Septuagint source book",
  incompleteBook: "Incomplete Septuagint source book",
  incompleteIndex: "Incomplete full-source lemma index",
  unknownVerse: "Unknown source verse",
  verseMismatch: "Source verse data mismatch",
  ntInventory: "NT lemma inventory mismatch",
  lxxInventory: "LXX lemma inventory mismatch",
  lxxTotal: "Incomplete LXX occurrence inventory",
  highlight: "Greek token highlight mismatch",
  placeholderReason:
    "No verified Septuagint verse correspondence is available for this English reference. This does not indicate textual absence.",
} as const;
