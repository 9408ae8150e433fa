// Wires the Hebrew corpus and the study panel together: the chapters beside a source chapter go to
// the panel, and the panel's compare mode becomes the source reader's English reading context.
import { installHebrewChapterList } from "../greek/panel/hebrewChapters";
import { SourceReadingContext } from "../greek/panel/SourceReadingContext";
import { hebrewCorpus, installEnglishReadingContext } from "./hebrewServices";
import { hebrewChapterList } from "./hebrewStudyInput";

export function installHebrewStudy(): void {
  installHebrewChapterList((book) => hebrewChapterList(hebrewCorpus(), book));
  installEnglishReadingContext(SourceReadingContext);
}
