// A chapter section's audio: the toggle, and the player when this chapter's audio is open.

import { useCallback, useId, type ReactNode } from "react";
import type { ChapterFile } from "../../scripture/chapterData";
import { AUDIO_TEXT } from "./audioMessages";
import { initialVerseId } from "./audioVerses";
import { ChapterAudioPlayer } from "./ChapterAudioPlayer";
import { audioKey, type ReaderAudio } from "./useReaderAudio";
import "./audio.css";

export interface ChapterAudioSectionProps {
  chapter: ChapterFile;
  /** "<book name> <chapter>". */
  referenceLabel: string;
  selected: ReadonlySet<string>;
  audio: ReaderAudio;
}

export function ChapterAudioSection({ chapter, referenceLabel, selected, audio }: ChapterAudioSectionProps): ReactNode {
  const key = audioKey(chapter.book, chapter.chapter);
  const open = audio.isOpen(key);
  const playerId = useId();
  const { reportVerse, chapterEnded } = audio;
  const onVerseChange = useCallback((verseId: string | null) => reportVerse(key, verseId), [reportVerse, key]);
  return (
    <div className="chapter-audio">
      <button type="button" className="audio-toggle" aria-expanded={open} aria-controls={open ? playerId : undefined} onClick={() => audio.toggle(key)}>
        {open ? AUDIO_TEXT.close : AUDIO_TEXT.listen}
      </button>
      {open && (
        <div id={playerId}>
          <ChapterAudioPlayer
            chapter={chapter}
            referenceLabel={referenceLabel}
            initialVerseId={initialVerseId(chapter, selected)}
            onVerseChange={onVerseChange}
            autoplay={audio.current?.autoplay ?? false}
            continuous={audio.continuous}
            onContinuousChange={audio.changeContinuous}
            onChapterEnd={() => chapterEnded(chapter.book, chapter.chapter)}
          />
        </div>
      )}
    </div>
  );
}
