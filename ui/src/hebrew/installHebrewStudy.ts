// Hands the study panel what it reads from the Hebrew corpus: the chapters beside a source chapter.
import { installHebrewChapterList } from "../greek/panel/hebrewChapters";
import { hebrewCorpus } from "./hebrewServices";
import { hebrewChapterList } from "./hebrewStudyInput";

export function installHebrewStudy(): void {
  installHebrewChapterList((book) => hebrewChapterList(hebrewCorpus(), book));
}
