// The sentences of the authored word studies, and the access line under a study link.
import { PUBLISHER_WEBSITE } from "../../shell/publisher";

/** The publisher website's name in "Read on …" and "Opens on …". */
export const WEBSITE_NAME = new URL(PUBLISHER_WEBSITE).hostname.replace(/^www\./, "");

export const STUDY_TEXTS = {
  defaultReturn: "Return to Greek",
  hebrewReturn: "Return to Hebrew",
  commentary: "Calvenor commentary",
  loadingStudy: "Loading study…",
  loadingArticle: "Loading article…",
  websiteSuffix: " · Website ↗",
  readOn: `Read on ${WEBSITE_NAME} ↗`,
  internetRequired: " · Internet required",
  hebrewBsb: "Scripture quotations use the Berean Standard Bible (BSB). Authored commentary is distinct from Scripture and OSHB analysis.",
  greekNote:
    "Unless individually labeled otherwise, occurrence counts are NFC-normalized lemma totals from the main reading of pinned Nestle 1904 (n1904-2026-09-05-m2-v1). Cognate lemmas, variant readings, the appended shorter ending, and two verses with unavailable analysis are excluded.",
  notInstalled: "Authored Calvenor word studies are not installed in this build.",
} as const;

export function unavailableAlert(offline: boolean): string {
  const retry = offline ? "Restart the application" : "Reload the page";
  return `The Calvenor article collection could not be loaded. ${retry} to try again. You can still open the website links.`;
}

export const studyButtonText = (title: string): string => `Read Tavelin’s word study: ${title}`;
export const backText = (title: string): string => `← Back to ${title}`;
export const bylineText = (author: string, snapshotDate: string): string => `By ${author} · Saved ${snapshotDate}`;

/** "Calvenor commentary · …" under a word-study link. */
export function accessLine(found: boolean, offline: boolean): string {
  const access = found ? (offline ? "Available offline" : "Read here") : offline ? "Website · internet required" : `Opens on ${WEBSITE_NAME}`;
  return `${STUDY_TEXTS.commentary} · ${access}`;
}

/** The Sources & Editions sentence about the Greek word studies. */
export function wordStudyDescription(greekCount: number | null, offline: boolean): string {
  if (greekCount === null) return STUDY_TEXTS.notInstalled;
  const sentence =
    `Greek word associations use the pinned September 6, 2026 Word Explorer index and its reviewed aliases. All ${greekCount} approved Greek articles open here, with links to the articles on ${WEBSITE_NAME}. Each article identifies its saved date. Article quotations remain part of the authored Calvenor commentary, separate from the Scripture editions. Unless individually labeled otherwise, occurrence counts are NFC-normalized lemma totals from the main reading of pinned Nestle 1904 release n1904-2026-09-05-m2-v1. They exclude cognate lemmas, variant readings, the appended shorter ending, and two verses whose analysis is unavailable. Other editions or explicitly combined word families can produce different totals.`;
  return offline ? `${sentence} The included articles are available offline; website links require internet access.` : sentence;
}
