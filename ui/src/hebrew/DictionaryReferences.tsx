// The dictionary references under a selected Hebrew word: one entry view per distinct key.
import type { ReactNode } from "react";
import { AppLink } from "../shell/AppLink";
import { DictionaryEntryView } from "./DictionaryEntryView";

export const DICTIONARY_REFERENCE_TEXTS = {
  heading: "Dictionary references",
  noKeys: "No lexical number is assigned to this word’s prefix or suffix parts; no dictionary entry is inferred.",
  help: "Historical definitions describe possible meanings, not a translation of this word in context. Scripture, OSHB analysis and Calvenor commentary remain distinct.",
  sources: "Dictionary sources and coverage",
  coverage: "Strong’s Hebrew Dictionary (1890) and Brown–Driver–Briggs (1906). BDB is an abridged transcription with incomplete references and Hebrew text.",
  oshbLink: "Open Scriptures Hebrew Bible Project",
  oshbUrl: "https://github.com/openscriptures/HebrewLexicon",
  licenceLink: "CC BY 4.0",
  licenceUrl: "https://creativecommons.org/licenses/by/4.0/",
  rights: ". Historical dictionary text is public domain. Orlenta derives the lookup and display; no endorsement is implied. Dictionary citations retain their source notation and numbering.",
} as const;

export function DictionaryReferences({ keys, showTransliteration = true }: { keys: readonly string[]; showTransliteration?: boolean }): ReactNode {
  const distinct = [...new Set(keys)];
  const texts = DICTIONARY_REFERENCE_TEXTS;
  return (
    <section className="dictionary-references" aria-label={texts.heading}>
      <h3>{texts.heading}</h3>
      {distinct.length === 0 ? (
        <p>{texts.noKeys}</p>
      ) : (
        distinct.map((key) => <DictionaryEntryView key={key} lemmaKey={key} showTransliteration={showTransliteration} />)
      )}
      <p className="dictionary-help">{texts.help}</p>
      <details className="dictionary-sources">
        <summary>{texts.sources}</summary>
        <p>{texts.coverage}</p>
        <p>
          {"Electronic texts and lexical mappings: "}
          <AppLink href={texts.oshbUrl}>{texts.oshbLink}</AppLink>
          {", "}
          <AppLink href={texts.licenceUrl}>{texts.licenceLink}</AppLink>
          {texts.rights}
        </p>
      </details>
    </section>
  );
}
