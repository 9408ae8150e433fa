// What the annotated reading loads: the reference release, the Lenski translation labels and the
// BSB text of a cited verse. Views use the run's services; tests hand in their own.
import { editionProvider } from "../../scripture/editionProviders";
import { joinedText } from "../../scripture/references";
import { createTranslationLabelLoader, type TranslationLabelLoader } from "../commentaries/translationLabels";
import { referenceRelease, type ReferenceRelease } from "./referenceRelease";

export interface ReadingServices {
  readonly release: ReferenceRelease;
  readonly translationLabels: TranslationLabelLoader;
  /** The BSB text of one verse, its segments joined by blanks ("" when it has none). */
  readonly bsbVerseText: (reference: string) => Promise<string>;
}

export async function bsbVerseText(reference: string): Promise<string> {
  const passage = await editionProvider("BSB").getPassage([{ start: reference, end: reference }]);
  return joinedText(passage.segments);
}

let runServices: ReadingServices | undefined;

export function readingServices(): ReadingServices {
  runServices ??= { release: referenceRelease(), translationLabels: createTranslationLabelLoader(), bsbVerseText };
  return runServices;
}
