// A source chapter as read: verses with their sync markings, word buttons for analysed WLC
// words (with the inline gloss in word analysis), the unmatched-gloss notice and source notes.
import { memo, useCallback, useLayoutEffect, useRef, type ReactNode } from "react";
import { AppLink } from "../shell/AppLink";
import type { GlossRow, GlossRows } from "./contextualGlosses";
import type { EditionManifest, HebrewToken, SourceChapter, SourceVerse, VersePart } from "./corpusDocuments";
import { validEnglishReferences } from "./englishReferences";
import { InlineGloss, UnmatchedGlossNotice } from "./GlossViews";
import { VersePartView } from "./HebrewWordButton";
import { SourceNotes } from "./SourceNotes";
// Word buttons look as they do in the Greek text.
import "../greek/greek.css";

export interface SourceChapterTextProps {
  readonly manifest: EditionManifest;
  readonly bookName: string;
  readonly chapter: SourceChapter;
  readonly verseAddress: (verse: number) => string;
  readonly selectedVerse: number | undefined;
  /** Tokens by id while the analysis is loaded; words are plain text otherwise. */
  readonly tokens: ReadonlyMap<string, HebrewToken> | null;
  readonly selectedWord: string | undefined;
  readonly analysisDisplay: boolean;
  readonly glossRows: GlossRows | undefined;
  readonly glossLoading: boolean;
  readonly onWord: (tokenId: string) => void;
}

export function SourceChapterText(props: SourceChapterTextProps): ReactNode {
  const { manifest, chapter, tokens } = props;
  const wlc = manifest.editionId === "WLC";
  // One word handler for the whole chapter, so that choosing a word redraws only the words whose
  // state changed (each verse and word below is memoised).
  const latestOnWord = useRef(props.onWord);
  useLayoutEffect(() => {
    latestOnWord.current = props.onWord;
  });
  const onWord = useCallback((tokenId: string) => latestOnWord.current(tokenId), []);
  return (
    <div className={wlc ? "source-text source-text-hebrew" : "source-text"} lang={manifest.language} dir={manifest.direction}>
      {chapter.verses.map((verse) => (
        <SourceVerseView
          key={verse.verse}
          verse={verse}
          chapter={chapter.chapter}
          label={`${props.bookName} ${chapter.chapter}:${verse.verse}`}
          address={props.verseAddress(verse.verse)}
          selected={props.selectedVerse === verse.verse}
          wlc={wlc}
          tokens={tokens}
          selectedWord={verse.parts.some((part) => part.token === props.selectedWord) ? props.selectedWord : undefined}
          analysisDisplay={props.analysisDisplay}
          glossRows={props.glossRows}
          glossLoading={props.glossLoading}
          onWord={onWord}
        />
      ))}
    </div>
  );
}

interface SourceVerseViewProps extends Pick<SourceChapterTextProps, "tokens" | "analysisDisplay" | "glossRows" | "glossLoading" | "onWord"> {
  readonly verse: SourceVerse;
  readonly chapter: number;
  readonly label: string;
  readonly address: string;
  readonly selected: boolean;
  readonly wlc: boolean;
  /** The chosen word, only when it is one of this verse's. */
  readonly selectedWord: string | undefined;
}

const SourceVerseView = memo(function SourceVerseView(props: SourceVerseViewProps): ReactNode {
  const { verse, tokens } = props;
  const wordIds = verse.parts.flatMap((part) => (part.token !== undefined ? [part.token] : []));
  return (
    <div
      id={`source-verse-${verse.verse}`}
      className="source-verse"
      data-selected={props.selected || undefined}
      data-sync-numbers={`${props.chapter}:${verse.verse}`}
      {...(props.wlc ? { "data-sync-anchors": validEnglishReferences(verse).map((entry) => entry.reference).join(" ") } : {})}
    >
      <sup className="verse-number" dir="ltr">
        <AppLink href={props.address} aria-label={props.label}>
          {verse.verse}
        </AppLink>
      </sup>{" "}
      {verse.parts.map((part, index) => {
        const token = part.token !== undefined ? tokens?.get(part.token) : undefined;
        return (
          <SourceWord
            key={index}
            part={part}
            token={token}
            analysisDisplay={props.analysisDisplay}
            pressed={token !== undefined && props.selectedWord === token.id}
            glossRow={token && props.glossRows?.get(token.id)}
            glossLoading={props.glossLoading}
            onWord={props.onWord}
          />
        );
      })}
      {props.analysisDisplay && <UnmatchedGlossNotice rows={props.glossRows} tokenIds={wordIds} />}
      <SourceNotes notes={verse.notes} chapter={props.chapter} verse={verse.verse} />
    </div>
  );
});

interface SourceWordProps {
  readonly part: VersePart;
  readonly token: HebrewToken | undefined;
  readonly analysisDisplay: boolean;
  readonly pressed: boolean;
  readonly glossRow: GlossRow | undefined;
  readonly glossLoading: boolean;
  readonly onWord: (tokenId: string) => void;
}

const SourceWord = memo(function SourceWord({ part, token, analysisDisplay, pressed, glossRow, glossLoading, onWord }: SourceWordProps): ReactNode {
  return (
    <VersePartView
      part={part}
      token={token}
      analysisDisplay={analysisDisplay}
      pressed={pressed}
      onWord={(word) => onWord(word.id)}
      analysis={token && <InlineGloss row={glossRow} loading={glossLoading} />}
    />
  );
});
