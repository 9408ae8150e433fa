// Source books of the Septuagint releases: how each is named to the reader and where it sorts.
import { bookByCode } from "../../scripture/canon";

const DISPLAY_NAMES: Readonly<Record<string, string>> = {
  "jeremiah-lxx": "Jeremiah",
  "job-lxx": "Job",
  "psalms-lxx": "Psalms",
  "psalms-of-solomon": "Psalms of Solomon",
  "letter-of-jeremiah": "Letter of Jeremiah",
  "song-of-solomon": "Song of Solomon",
  "esther-greek": "Esther · Greek",
  daniel: "Daniel · Old Greek",
  "daniel-theodotion": "Daniel · Theodotion",
  judges: "Judges · Alexandrinus (A)",
  "judges-vaticanus-b": "Judges · Vaticanus (B)",
  joshua: "Joshua · partial source",
  "joshua-vaticanus-b": "Joshua · Vaticanus (B)",
  tobit: "Tobit · B/A transcription",
  "tobit-sinaiticus": "Tobit · Sinaiticus",
  susanna: "Susanna · Old Greek",
  "susanna-theodotion": "Susanna · Theodotion",
  "bel-and-the-dragon": "Bel and the Dragon · Old Greek",
  "bel-and-the-dragon-theodotion": "Bel and the Dragon · Theodotion",
};

const BOOK_ORDER = [
  "genesis", "exodus", "leviticus", "numbers", "deuteronomy", "joshua-vaticanus-b", "joshua", "judges",
  "judges-vaticanus-b", "ruth", "1-samuel", "2-samuel", "1-kings", "2-kings", "1-chronicles", "2-chronicles",
  "1-esdras", "2-esdras", "esther-greek", "judith", "tobit", "tobit-sinaiticus", "1-maccabees", "2-maccabees",
  "3-maccabees", "4-maccabees", "psalms-lxx", "odes", "proverbs", "ecclesiastes", "song-of-solomon", "job-lxx",
  "wisdom", "sirach", "psalms-of-solomon", "hosea", "amos", "micah", "joel", "obadiah", "jonah", "nahum",
  "habakkuk", "zephaniah", "haggai", "zechariah", "malachi", "isaiah", "jeremiah-lxx", "baruch", "lamentations",
  "letter-of-jeremiah", "ezekiel", "daniel", "daniel-theodotion", "susanna", "susanna-theodotion",
  "bel-and-the-dragon", "bel-and-the-dragon-theodotion",
];
const ORDER = new Map(BOOK_ORDER.map((id, index) => [id, index]));

/** The reader's name of a source book: the fixed name where there is one, else the manifest's. */
export const sourceBookName = (id: string, manifestName?: string): string => DISPLAY_NAMES[id] ?? manifestName ?? id;

/** Source book order; unlisted ids after all listed ones, ties by id. */
export function compareSourceBooks(a: string, b: string): number {
  const rank = (id: string) => ORDER.get(id) ?? BOOK_ORDER.length;
  return rank(a) - rank(b) || (a < b ? -1 : a > b ? 1 : 0);
}

const PLACEHOLDER_BOOKS: Readonly<Record<string, string>> = {
  JOS: "joshua-vaticanus-b",
  EZR: "2-esdras",
  NEH: "2-esdras",
  EST: "esther-greek",
  JOB: "job-lxx",
  PSA: "psalms-lxx",
  JER: "jeremiah-lxx",
};

/** The source book an English book's verses would come from, when the mapping has none for a verse. */
export function placeholderSourceBook(bookCode: string): string {
  return PLACEHOLDER_BOOKS[bookCode] ?? (bookByCode(bookCode)?.name ?? bookCode).toLowerCase().replace(/ /g, "-");
}

/** The source book of a source reference ("genesis/1:1" → "genesis"). */
export const sourceBookOf = (sourceRef: string): string => sourceRef.split("/")[0] ?? "";
