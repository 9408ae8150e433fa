// A source chapter as read: verses with their sync markings, word buttons for analysed WLC
// words (with the inline gloss in word analysis), the unmatched-gloss notice and source notes.
import type { ReactNode } from "react";
import { AppLink } from "../shell/AppLink";
import type { GlossRows } from "./contextualGlosses";
import type { EditionManifest, HebrewToken, SourceChapter } from "./corpusDocuments";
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
  return (
    <div className={wlc ? "source-text source-text-hebrew" : "source-text"} lang={manifest.language} dir={manifest.direction}>
      {chapter.verses.map((verse) => {
        const label = `${props.bookName} ${chapter.chapter}:${verse.verse}`;
        const wordIds = verse.parts.flatMap((part) => (part.token !== undefined ? [part.token] : []));
        return (
          <div
            key={verse.verse}
            id={`source-verse-${verse.verse}`}
            className="source-verse"
            data-selected={props.selectedVerse === verse.verse || undefined}
            data-sync-numbers={`${chapter.chapter}:${verse.verse}`}
            {...(wlc ? { "data-sync-anchors": validEnglishReferences(verse).map((entry) => entry.reference).join(" ") } : {})}
          >
            <sup className="verse-number" dir="ltr">
              <AppLink href={props.verseAddress(verse.verse)} aria-label={label}>
                {verse.verse}
              </AppLink>
            </sup>{" "}
            {verse.parts.map((part, index) => {
              const token = part.token !== undefined ? tokens?.get(part.token) : undefined;
              return (
                <VersePartView
                  key={index}
                  part={part}
                  token={token}
                  analysisDisplay={props.analysisDisplay}
                  pressed={token !== undefined && props.selectedWord === token.id}
                  onWord={(word) => props.onWord(word.id)}
                  analysis={token && <InlineGloss row={props.glossRows?.get(token.id)} loading={props.glossLoading} />}
                />
              );
            })}
            {props.analysisDisplay && <UnmatchedGlossNotice rows={props.glossRows} tokenIds={wordIds} />}
            <SourceNotes notes={verse.notes} chapter={chapter.chapter} verse={verse.verse} />
          </div>
        );
      })}
    </div>
  );
}
