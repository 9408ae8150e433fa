// One lemma key's dictionary entries: headword, gloss, Strong's and BDB, each source kept apart.
import { useState, type ReactNode } from "react";
import { MixedDirectionText } from "../shell/MixedDirectionText";
import { useLatestLoad } from "../greek/useLatestLoad";
import type { BdbEntry, DictionaryLookup, LexiconIndexRow, StrongsEntry } from "./hebrewLexicon";
import { HebrewText, hebrewLanguageTag } from "./HebrewText";
import { homographLetter } from "./lemmaKey";
import { senseClass } from "./senseClass";
import "./hebrew.css";
import { useHebrewServices } from "./hebrewServices";

export const DICTIONARY_TEXTS = {
  retry: "Retry dictionary",
  noStrongs: "No language-matched Strong’s entry is available for this source key.",
  noBdb: "BDB is unavailable for this source key. ",
  noMapping: "No exact mapping is supplied.",
  lexicalGloss: "OSHB lexical gloss",
  strongsDefinition: "Strong’s definition",
  bdbTitle: "Brown–Driver–Briggs · BDB",
} as const;

const loadingText = (key: string) => `Loading dictionary for ${key}…`;

function Headword({ lemmaKey, row, showTransliteration }: { lemmaKey: string; row: LexiconIndexRow | null; showTransliteration: boolean }): ReactNode {
  const language = row?.language === "arc" ? "Aramaic" : "Hebrew";
  return (
    <>
      <h4 className="dictionary-headword">
        {`Dictionary headword · ${lemmaKey}`}
        {row !== null && row.headword !== "" && (
          <>
            {" · "}
            <HebrewText text={row.headword} language={hebrewLanguageTag(row.language)} />
          </>
        )}
      </h4>
      {showTransliteration && row !== null && row.transliteration !== "" && <p className="dictionary-transliteration">{`${row.transliteration} · ${language}`}</p>}
      {row !== null && row.gloss !== "" && (
        <p className="dictionary-gloss">
          <strong>{row.lexical !== null ? DICTIONARY_TEXTS.lexicalGloss : DICTIONARY_TEXTS.strongsDefinition}</strong>
          {": "}
          <MixedDirectionText text={row.gloss} />
        </p>
      )}
    </>
  );
}

function StrongsBlock({ lemmaKey, entry }: { lemmaKey: string; entry: StrongsEntry | null }): ReactNode {
  if (entry === null) return <p>{DICTIONARY_TEXTS.noStrongs}</p>;
  const fields: Array<[string, string, boolean]> = [
    ["Historical pronunciation guide", entry.pronunciation, false],
    ["Derivation", entry.derivation, true],
    ["Definition", entry.definition, true],
    ["Historical KJV renderings", entry.usage, true],
  ];
  return (
    <details className="dictionary-strongs">
      <summary>{`Strong’s Hebrew Dictionary · ${entry.id}`}</summary>
      <p>
        <HebrewText text={entry.headword} language={hebrewLanguageTag(entry.language)} />
        {` · ${entry.transliteration}`}
      </p>
      {homographLetter(lemmaKey) !== undefined && (
        <p className="dictionary-help">{`This Strong’s entry covers the base number. It does not distinguish the OSHB homograph suffix in ${lemmaKey}.`}</p>
      )}
      <dl>
        {fields
          .filter(([, value]) => value !== "")
          .map(([label, value, mixed]) => (
            <div key={label}>
              <dt>{label}</dt>
              <dd>{mixed ? <MixedDirectionText text={value} /> : value}</dd>
            </div>
          ))}
      </dl>
      {entry.notes.map((note, index) => (
        <p key={index}>
          <MixedDirectionText text={note} />
        </p>
      ))}
    </details>
  );
}

function BdbBlock({ row, entry }: { row: LexiconIndexRow | null; entry: BdbEntry | null }): ReactNode {
  if (entry === null || row === null) {
    const note = row !== null && row.mappingNote !== "" ? row.mappingNote : DICTIONARY_TEXTS.noMapping;
    return <p>{`${DICTIONARY_TEXTS.noBdb}${note}`}</p>;
  }
  return (
    <details className="dictionary-bdb">
      <summary>{DICTIONARY_TEXTS.bdbTitle}</summary>
      <p className="dictionary-help">{`Abridged transcription · Still in progress. Exact OSHB mapping: ${row.lexical ?? ""} → ${entry.id}.`}</p>
      {entry.paragraphs.map((paragraph, index) => (
        <p key={index} dir="ltr" className={senseClass(paragraph) ?? undefined}>
          <MixedDirectionText text={paragraph} />
        </p>
      ))}
    </details>
  );
}

function Entries({ lemmaKey, lookup, showTransliteration }: { lemmaKey: string; lookup: DictionaryLookup; showTransliteration: boolean }): ReactNode {
  const { encyclopediaMatches } = useHebrewServices();
  const terms = lookup.row === null ? [] : [lookup.row.headword, lookup.row.gloss].filter((term) => term !== "");
  return (
    <>
      <Headword lemmaKey={lemmaKey} row={lookup.row} showTransliteration={showTransliteration} />
      {encyclopediaMatches !== undefined && terms.length > 0 && encyclopediaMatches(terms)}
      <StrongsBlock lemmaKey={lemmaKey} entry={lookup.strongs} />
      <BdbBlock row={lookup.row} entry={lookup.bdb} />
    </>
  );
}

export function DictionaryEntryView({ lemmaKey, showTransliteration = true }: { lemmaKey: string; showTransliteration?: boolean }): ReactNode {
  const { lexicon } = useHebrewServices();
  const [attempt, setAttempt] = useState(0);
  const state = useLatestLoad(() => lexicon.lookup(lemmaKey), `${lemmaKey}\u0000${attempt}`);
  return (
    <section className="dictionary-entry" aria-label={`Dictionary entry ${lemmaKey}`}>
      {state.status === "failed" ? (
        <div role="alert">
          <p>{state.message}</p>
          <button type="button" onClick={() => setAttempt((n) => n + 1)}>
            {DICTIONARY_TEXTS.retry}
          </button>
        </div>
      ) : state.status === "ready" ? (
        <Entries lemmaKey={lemmaKey} lookup={state.value} showTransliteration={showTransliteration} />
      ) : (
        <p>{loadingText(lemmaKey)}</p>
      )}
    </section>
  );
}
