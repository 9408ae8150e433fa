// The encyclopedia browser's fixed texts.

export const BROWSER_TEXTS = {
  typeLine: "Historical reference works",
  heading: "Encyclopedias",
  intro: "Biblical background and historical Lutheran reference. Browse a work or search its article headings.",
  workSelector: "Reference work",
  bothWorks: "Both encyclopedias",
  aboutIndex: "About the works and abbreviations",
  frontMatterLink: " · Front matter and abbreviations",
  searchForm: "Find an article heading",
  find: "Find",
  help: "Headings ignore case and accents. ",
  fullText: "Search full article text →",
  initials: "Article initial",
  all: "All",
  subletters: "Subletter",
  loading: "Loading encyclopedias…",
  noHeadings: "No headings match these filters. Try another letter or search the full article text.",
  previous: "← Previous",
  next: "Next →",
  unavailable: "This encyclopedia or entry is unavailable. ",
  browse: "Browse encyclopedias",
  retry: "Retry",
  back: "← Back to encyclopedia entries",
  loadingArticle: "Loading article…",
  related: "Related",
  sameBase: "Same base heading in the other work",
  neighbours: "Alphabetical neighbors",
  abbreviations: "Source abbreviations",
  abbreviationHead: "Abbreviation",
  expansionHead: "Source expansion",
  readBeside: "Read beside Scripture",
} as const;

export const ABOUT_WORKS = [
  "International Standard Bible Encyclopaedia (Orr, 1915) and The Lutheran Cyclopedia (Jacobs and Haas, 1899). Historical reference articles retain the supplied wording, author signatures and original-language text. They are distinct from Scripture, confessional documents and Calvenor commentary.",
  "Text-only transcriptions supplied from publisher editions. Illustrations/maps, ISBE indexes, and the Lutheran Cyclopedia appendix and contributor index are not included. Margin headings can interrupt paragraphs. Front matter and abbreviations are available as readings. Volume groups are supplied metadata; print-page locators and a complete visual source-layout audit are not exposed in this view.",
  "Repeated headings remain separate source entries; the preview distinguishes their subjects or treatments. Verified source Scripture citations and exact heading references have navigation links. Background lists explicit citation evidence, not inferred passage associations or word alignments.",
] as const;

/** "<count> readings · Page <n> of <pages>", the count with digit grouping. */
export function statusLine(count: number, page: number, pages: number): string {
  return `${count.toLocaleString("en")} readings · Page ${page} of ${pages}`;
}

/** "The source reference “<label>” has no verified destination in this edition." */
export function noDestination(label: string): string {
  return `The source reference “${label}” has no verified destination in this edition.`;
}

const CATALOG_PREVIEW_LENGTH = 90;
const INDEX_PREVIEW_LENGTH = 220;

/** A preview cut by the catalog (90 characters) or by the release's index (220) ends with "…". */
export function previewText(preview: string): string {
  const length = [...preview].length;
  return length === CATALOG_PREVIEW_LENGTH || length === INDEX_PREVIEW_LENGTH ? `${preview}…` : preview;
}
