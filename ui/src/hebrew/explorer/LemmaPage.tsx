// A lemma key's page: its studies, the source form, the dictionary references and every
// written-text occurrence, 30 a page, each linking into the source reader.
import type { ReactNode } from "react";
import type { LoadState } from "../../greek/useLatestLoad";
import type { LibraryNavigate } from "../../library/embeddedViews";
import { pageOf } from "../../library/paging";
import { AppLink } from "../../shell/AppLink";
import type { LemmaIndex, LemmaOccurrence, LemmaOccurrences } from "../corpusDocuments";
import { DictionaryReferences } from "../DictionaryReferences";
import { shortReferenceLabel, sourceReaderAddress } from "../hebrewAddresses";
import type { LexiconIndexRow } from "../hebrewLexicon";
import { HebrewText } from "../HebrewText";
import { withParameters, type HebrewRoute } from "./explorerRoute";
import { countTexts, EXPLORER_TEXTS } from "./explorerTexts";
import { OccurrenceContext } from "./OccurrenceContext";
import { PageButtons } from "./PageButtons";

export const OCCURRENCES_PER_PAGE = 30;

/** The source reader on the occurrence's word, offering a way back to this explorer page. */
export function occurrenceAddress(occurrence: LemmaOccurrence, explorerAddress: string): string {
  const [book = "", chapter, verse] = occurrence.reference.split(".");
  const address = sourceReaderAddress("WLC", book, Number(chapter), Number(verse), occurrence.token);
  return `${address}&explorer=${encodeURIComponent(explorerAddress)}`;
}

export interface LemmaPageProps {
  route: HebrewRoute;
  query: string;
  index: LemmaIndex;
  dictionary: LexiconIndexRow | undefined;
  occurrences: LoadState<LemmaOccurrences>;
  navigate: LibraryNavigate;
}

function Occurrences({ occurrences, route, query, navigate }: { occurrences: readonly LemmaOccurrence[] } & Pick<LemmaPageProps, "route" | "query" | "navigate">): ReactNode {
  const shown = pageOf(occurrences, route.page, OCCURRENCES_PER_PAGE);
  const here = withParameters(query, {});
  return (
    <>
      <ol className="hebrew-occurrences" start={(shown.page - 1) * OCCURRENCES_PER_PAGE + 1}>
        {shown.entries.map((occurrence) => (
          <li key={occurrence.token}>
            <AppLink href={occurrenceAddress(occurrence, here)}>{shortReferenceLabel(occurrence.reference)}</AppLink>
            {" · "}
            <HebrewText text={occurrence.surface} /> <small className="hebrew-morph">{occurrence.morph}</small>
            <OccurrenceContext occurrence={occurrence} />
          </li>
        ))}
      </ol>
      <PageButtons label={EXPLORER_TEXTS.occurrencePages} page={shown.page} pageCount={shown.pageCount} onPage={(page) => navigate(withParameters(query, { page }))} />
    </>
  );
}

export function LemmaPage({ route, query, index, dictionary, occurrences, navigate }: LemmaPageProps): ReactNode {
  const key = route.hebrew;
  const form = index.lemmas.find((lemma) => lemma.key === key)?.form ?? key;
  const transliteration = dictionary?.transliteration ?? "";
  return (
    <article className="hebrew-lemma">
      <header className="hebrew-lemma-header">
        <p className="library-eyebrow">{EXPLORER_TEXTS.sourceForm}</p>
        <h2>
          <HebrewText text={form} language={dictionary?.language === "arc" ? "arc" : "he"} />
        </h2>
        <p>{`Source lemma key · ${key}`}</p>
        {transliteration !== "" && <p>{`Dictionary transliteration · ${transliteration}`}</p>}
      </header>
      <DictionaryReferences keys={[key]} showTransliteration={transliteration === ""} />
      <section className="hebrew-occurrence-section" aria-label="Occurrences">
        {occurrences.status === "ready" ? (
          <h3>{countTexts.writtenOccurrences(occurrences.value.occurrences.length)}</h3>
        ) : occurrences.status === "failed" ? (
          <p className="library-alert" role="alert">
            {occurrences.message}
          </p>
        ) : (
          <p role="status">{EXPLORER_TEXTS.loadingOccurrences}</p>
        )}
        <p className="muted">{EXPLORER_TEXTS.occurrencesHelp}</p>
        {occurrences.status === "ready" && <Occurrences occurrences={occurrences.value.occurrences} route={route} query={query} navigate={navigate} />}
      </section>
    </article>
  );
}
