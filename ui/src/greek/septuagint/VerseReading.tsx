// Reading one source verse: its correspondence, neighbours, chapter and verse selectors, the words
// as word buttons, and the chosen word with its definition, source details and lemma explorer.
import { useEffect, useMemo, useRef, useState, type ReactNode } from "react";
import { displayReference, readerAddress } from "../../scripture/references";
import { AppLink } from "../../shell/AppLink";
import { DefinitionBlock } from "../DefinitionBlock";
import { EnglishSeptuagintLinks } from "../englishSeptuagint/EnglishSeptuagintLinks";
import { featureLabels } from "../featureLabels";
import { GreekVerse, wordButtonId } from "../GreekVerse";
import type { GreekToken } from "../greekToken";
import { InterlinearVerse } from "../explore/InterlinearVerse";
import { useLatestLoad } from "../useLatestLoad";
import { useWordNavigation } from "../useWordNavigation";
import { LemmaExplorer } from "./LemmaExplorer";
import type { ResearchFiles, ResearchManifest, SourceVerse } from "./researchFiles";
import { RESEARCH_TEXTS } from "./researchTexts";
import { sourceBookName, sourceBookOf } from "./septuagintBooks";

export interface VerseReadingProps {
  sourceRef: string;
  token: string | null;
  manifest: ResearchManifest;
  research: ResearchFiles;
  inLibrary: boolean;
  /** The research view's address of a verse (and token), keeping the return address. */
  verseAddress: (sourceRef: string, token?: string) => string;
  go: (address: string) => void;
}

/** "genesis/1:1" → ["1", "1"]. */
export const chapterAndVerse = (sourceRef: string): [string, string] => {
  const [chapter = "", verse = ""] = (sourceRef.split("/")[1] ?? "").split(":");
  return [chapter, verse];
};

const unspecified = (value: unknown): string => (value === null || value === undefined || value === "" ? "unspecified" : String(value));

function replaceToken(token: string | null): void {
  const url = new URL(window.location.href);
  if (token === null) url.searchParams.delete("token");
  else url.searchParams.set("token", token);
  window.history.replaceState(window.history.state, "", `${url.pathname}${url.search}${url.hash}`);
}

export function VerseReading(props: VerseReadingProps): ReactNode {
  const { sourceRef, research } = props;
  const loaded = useLatestLoad(async () => {
    const [{ segment }, verses] = await Promise.all([research.sourceVerse(sourceRef), research.book(sourceBookOf(sourceRef))]);
    return { segment, verses };
  }, sourceRef);
  if (loaded.status === "failed") return <p role="status">{RESEARCH_TEXTS.verseFailed}</p>;
  if (loaded.status !== "ready") return <p>{RESEARCH_TEXTS.loading}</p>;
  return <LoadedVerse {...props} segment={loaded.value.segment} verses={loaded.value.verses} />;
}

type LoadedProps = VerseReadingProps & {
  segment: Awaited<ReturnType<ResearchFiles["sourceVerse"]>>["segment"];
  verses: readonly SourceVerse[];
};

function LoadedVerse({ segment, verses, manifest, token, inLibrary, verseAddress, go }: LoadedProps): ReactNode {
  const bookId = segment.sourceBook;
  const book = manifest.books.find((entry) => entry.id === bookId);
  const name = sourceBookName(bookId, book?.name);
  const index = verses.findIndex((verse) => verse.sourceRef === segment.sourceRef);
  const [chapter] = chapterAndVerse(segment.sourceRef);
  const chapterVerses = useMemo(() => verses.filter((verse) => chapterAndVerse(verse.sourceRef)[0] === chapter), [verses, chapter]);
  const [interlinear, setInterlinear] = useState(false);
  const [selectedId, setSelectedId] = useState<string | null>(token);
  const selected = segment.tokens.find((candidate) => candidate.id === selectedId) ?? null;
  const navigation = useWordNavigation(useMemo(() => segment.tokens.map(wordButtonId), [segment]));
  const heading = useRef<HTMLHeadingElement>(null);
  const [chosen, setChosen] = useState(false);
  useEffect(() => {
    if (chosen) heading.current?.focus();
  }, [chosen, selectedId]);

  const choose = (word: GreekToken) => {
    setSelectedId(word.id);
    setChosen(true);
    replaceToken(word.id);
  };
  const returnToWord = () => {
    const id = selectedId;
    setSelectedId(null);
    replaceToken(null);
    if (id !== null) document.getElementById(wordButtonId({ id }))?.focus();
  };
  // Word buttons name the verse by its source label.
  const labelled = { ...segment, sourceRef: segment.sourceLabel ?? segment.sourceRef };
  const first = segment.anchors[0];
  const previous = verses[index - 1];
  const next = verses[index + 1];

  return (
    <article className="research-verse">
      <h2>{segment.sourceLabel}</h2>
      <p>
        {`${name}. `}
        {segment.anchors.length > 0
          ? `English correspondence: ${segment.anchors.map(displayReference).join(", ")}`
          : RESEARCH_TEXTS.sourceOnlyVerse}
      </p>
      {book?.partial && <p className="notice">{RESEARCH_TEXTS.partialJoshua}</p>}
      <div className="research-verse-navigation">
        <button type="button" disabled={!previous} onClick={() => previous && go(verseAddress(previous.sourceRef))}>
          {RESEARCH_TEXTS.previousVerse}
        </button>
        <button type="button" disabled={!next} onClick={() => next && go(verseAddress(next.sourceRef))}>
          {RESEARCH_TEXTS.nextVerse}
        </button>
        <label>
          {RESEARCH_TEXTS.chapter}{" "}
          <select
            value={chapter}
            onChange={(event) => {
              const opening = verses.find((verse) => chapterAndVerse(verse.sourceRef)[0] === event.target.value);
              if (opening) go(verseAddress(opening.sourceRef));
            }}
          >
            {(book?.chapters ?? [chapter]).map((label) => (
              <option key={label} value={label}>
                {label === "0" ? "0 · source prologue" : label}
              </option>
            ))}
          </select>
        </label>
        <label>
          {RESEARCH_TEXTS.verse}{" "}
          <select value={segment.sourceRef} onChange={(event) => go(verseAddress(event.target.value))}>
            {chapterVerses.map((verse) => (
              <option key={verse.sourceRef} value={verse.sourceRef}>
                {chapterAndVerse(verse.sourceRef)[1]}
              </option>
            ))}
          </select>
        </label>
      </div>
      <label>
        <input type="checkbox" checked={interlinear} onChange={(event) => setInterlinear(event.target.checked)} />
        {RESEARCH_TEXTS.interlinear}
      </label>
      <p className="greek-help">{RESEARCH_TEXTS.verseHelp}</p>
      {interlinear ? (
        <InterlinearVerse segment={labelled} rows={[]} selectedTokenId={selectedId} suppressed={false} navigation={navigation} onSelect={choose} />
      ) : (
        <GreekVerse segment={labelled} selectedTokenId={selectedId} navigation={navigation} onSelect={choose} />
      )}
      {first !== undefined && (
        <p>
          <AppLink href={`${readerAddress([{ start: first, end: first }], "BSB")}&panel=greek`}>{RESEARCH_TEXTS.openEnglish}</AppLink>
        </p>
      )}
      <EnglishSeptuagintLinks sourceRef={segment.sourceRef} />
      {selected && (
        <section className="research-word" aria-label="Selected Greek word">
          <h3 ref={heading} tabIndex={-1} lang="grc">{`${selected.surface} · ${selected.lemma || RESEARCH_TEXTS.lemmaUnavailable}`}</h3>
          <button type="button" onClick={returnToWord}>
            {RESEARCH_TEXTS.returnToWord}
          </button>
          <DefinitionBlock token={selected} size="full" />
          <details>
            <summary>{RESEARCH_TEXTS.sourceDetails}</summary>
            <p>{`Functional tag: ${unspecified(selected.functional)} · ${featureLabels(selected.functional)}`}</p>
            <p>{`Form: ${unspecified(selected.form)} · ${featureLabels(selected.form)}`}</p>
            <p>{`Analysis source: ${unspecified(selected.analysisSource)} · confidence: ${unspecified(selected.confidence)}`}</p>
            <p>{selected.sourceId}</p>
          </details>
          {selected.lemma && (
            <LemmaExplorer
              key={selected.id}
              lemma={selected.lemma}
              initialSide="lxx"
              {...(inLibrary
                ? { researchAddress: (ref: string, id: string) => verseAddress(ref, id), navigate: (address: string) => go(address) }
                : {})}
            />
          )}
        </section>
      )}
    </article>
  );
}
