// Explore Hebrew's rules: its texts, the input it loads, the address it writes and the lines it
// derives from a study passage. Plain functions of the passage and the address.
import { joinAddress } from "../reader/readerAddress";
import type { StudyVerse } from "./studyPassage";
import type { HebrewStudyInput } from "./hebrewStudyInput";
import { shortReferenceLabel, sourceReaderAddress } from "./hebrewAddresses";
import type { ReferenceRange } from "../scripture/references";

export const EXPLORE_HEBREW_TEXTS = {
  edition: "Westminster Leningrad Codex",
  language: " · Hebrew / Aramaic",
  help: "Select a word for dictionary references, morphology, occurrences and related studies. ",
  helpChapter: "Hebrew source numbering is retained; matching chapter and verse numbers do not establish passage alignment.",
  helpRanges: "Source numbering is retained; the OSHB numbering catalogue locates the English reading context, not word alignment.",
  display: "Hebrew display",
  displayHelp:
    "Word analysis shows contextual English (SILHA), source lemma keys and morphology. Glosses follow source word-part order; some written verses have no verified gloss match.",
  loading: "Loading Hebrew passage…",
  mainView: "Open Hebrew as the main view →",
  lemmaUnavailable: "Lemma unavailable",
  readingNotes: "Source reading notes",
  detail: "Hebrew word details",
  close: "Close word",
  inspector: "Word inspector",
  studiesIntro: "Calvenor commentary",
  note: "Source analysis and authored commentary are distinct. No English word alignment. Dictionary references are historical lexical resources.",
} as const;

/** The ranges, or the chosen Hebrew chapter beside a source chapter (none while it is 0 or unknown). */
export function exploreHebrewInput(ranges: readonly ReferenceRange[], source: { code: string } | null, hebrewChapter: number | null): HebrewStudyInput | null {
  if (source === null) return { kind: "ranges", ranges };
  return hebrewChapter !== null && hebrewChapter > 0 ? { kind: "chapter", book: source.code, chapter: hebrewChapter } : null;
}

export function exploreHebrewHelp(fromSourceChapter: boolean): string {
  return EXPLORE_HEBREW_TEXTS.help + (fromSourceChapter ? EXPLORE_HEBREW_TEXTS.helpChapter : EXPLORE_HEBREW_TEXTS.helpRanges);
}

/** The address with the chosen word and the display written in (history replace). */
export function exploreHebrewAddress(pathname: string, search: string, change: { token?: string | null; analysis?: boolean }): string {
  const params = new URLSearchParams(search);
  if (change.token === null) params.delete("hebrewToken");
  else if (change.token !== undefined) params.set("hebrewToken", change.token);
  if (change.analysis === true) params.set("hebrewView", "analysis");
  else if (change.analysis === false) params.delete("hebrewView");
  return joinAddress(pathname, params);
}

export const verseHeading = (verse: Pick<StudyVerse, "reference">): string => `${shortReferenceLabel(verse.reference)} (WLC)`;

/** "English reading context: …[ · Partial source relationship]."; null for a verse without anchors. */
export function anchorsLine(verse: Pick<StudyVerse, "anchors" | "partial">): string | null {
  if (verse.anchors.length === 0) return null;
  const references = verse.anchors.map(shortReferenceLabel).join(", ");
  return `English reading context: ${references}${verse.partial ? " · Partial source relationship" : ""}.`;
}

export function missingNotice(missing: readonly string[]): string | null {
  if (missing.length === 0) return null;
  return `No mapped Hebrew reading context for: ${missing.map(shortReferenceLabel).join(", ")}. This does not mean the text is absent.`;
}

/** The source reader at the selected word's verse, else at the first verse; null without verses. */
export function hebrewMainViewAddress(verses: readonly Pick<StudyVerse, "reference" | "tokens">[], tokenId: string | null): string | null {
  const verse = verses.find((entry) => tokenId !== null && entry.tokens.some((token) => token.id === tokenId)) ?? verses[0];
  if (verse === undefined) return null;
  const [book = "", chapter = "", number = ""] = verse.reference.split(".");
  return sourceReaderAddress("WLC", book, Number(chapter), Number(number));
}
