// The words of the Hebrew collection's two faces and its study reader.

export const EXPLORER_TEXTS = {
  explorerHeading: "Hebrew Word Explorer",
  studiesHeading: "Hebrew Word Studies",
  backToExplorer: "← Back to Hebrew Word Explorer",
  backToStudies: "← Back to Hebrew Word Studies",
  backToLibrary: "← Back to Study Library",
  returnToScripture: "← Return to Scripture",
  intro: "Explore Hebrew and Aramaic words in the Westminster Leningrad Codex.",
  help: "OSHB source lemmas and morphology · Written-text occurrences · No English word alignment. Browse source forms below, then open a word for Strong’s and BDB dictionary references.",
  searchLabel: "Find in this collection",
  explorerSearchHelp: "Search Hebrew forms, dictionary headwords, English glosses and source lemma keys.",
  studiesSearchHelp: "Search Hebrew headwords, transliterations, glosses and source lemma keys.",
  searchResourceText: "Search resource text →",
  typeLine: "Calvenor commentary",
  studiesBlurb: "Approved, article-length studies. Scripture quotations remain part of the authored commentary.",
  exploreWords: "Explore Hebrew words →",
  loadingIndex: "Loading Hebrew word index…",
  loadingDictionary: "Loading dictionary search…",
  loadingOccurrences: "Loading occurrences…",
  dictionaryKept: "Source forms and occurrences remain available.",
  studyCardLine: "Hebrew word study",
  readStudy: "Read the study →",
  exploreOccurrences: "Explore occurrences →",
  noStudies: "No Hebrew word studies match these filters.",
  sourceForm: "Source form",
  occurrencesHelp: "Source lemma keys retain OSHB distinctions. Related roots and reading variants are not merged into these counts.",
  occurrencePages: "Occurrence pages",
  explorerPages: "Explorer pages",
  contextUnavailable: "Verse context unavailable.",
  studyTypeLine: "Calvenor Hebrew word study",
  loadingArticle: "Loading article…",
  scriptureLine: "Scripture quotations use the Berean Standard Bible (BSB). Authored commentary is distinct from Scripture and OSHB analysis.",
  oshbUrl: "https://github.com/openscriptures/morphhb",
  licenceUrl: "https://creativecommons.org/licenses/by/4.0/",
} as const;

const grouped = (count: number) => count.toLocaleString("en-US");

export const countTexts = {
  lemmaKeys: (count: number) => `${grouped(count)} source lemma keys`,
  occurrences: (count: number) => `${grouped(count)} occurrences`,
  writtenOccurrences: (count: number) => `${grouped(count)} written-text occurrences`,
  studies: (count: number) => `${count} ${count === 1 ? "word study" : "word studies"}`,
} as const;
