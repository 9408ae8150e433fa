// The chapter audio player: credit, the recording, continuous playback, and the verse seeker or
// the sentence that says why there is none.

import { useId, type ReactNode } from "react";
import { AppLink } from "../../shell/AppLink";
import { AUDIO_TEXT, audioLabel, timingUnavailableOption } from "./audioMessages";
import { verseNumberOf } from "./audioVerses";
import { RECORDING_LICENCE_URL } from "./mediaRelease";
import { useChapterAudioPlayer, type ChapterAudioPlayerState } from "./useChapterAudioPlayer";
import type { AudioChapter } from "./verseTimings";

export interface ChapterAudioPlayerProps {
  chapter: AudioChapter;
  /** "<book name> <chapter>". */
  referenceLabel: string;
  initialVerseId: string | null;
  onVerseChange(verseId: string | null): void;
  autoplay: boolean;
  continuous: boolean;
  onContinuousChange(continuous: boolean): void;
  onChapterEnd(): void;
}

function VerseSeeker({ player }: { player: ChapterAudioPlayerState }): ReactNode {
  const { timings, selectedVerse, selectedTiming, initialVerseId } = player;
  const selectId = useId();
  if (timings === null) return <p className="audio-notice">{AUDIO_TEXT.noFollowing}</p>;
  const untimedInitial = initialVerseId !== null && !timings.some((timing) => timing.verseId === initialVerseId) ? initialVerseId : null;
  return (
    <form
      className="audio-seek"
      onSubmit={(event) => {
        event.preventDefault();
        player.seek();
      }}
    >
      <label htmlFor={selectId}>{AUDIO_TEXT.verse}</label>
      <select id={selectId} value={selectedVerse ?? ""} onChange={(event) => player.chooseVerse(event.target.value)}>
        <option value="" disabled>
          {AUDIO_TEXT.chooseVerse}
        </option>
        {untimedInitial !== null && (
          <option value={untimedInitial} disabled>
            {timingUnavailableOption(verseNumberOf(untimedInitial))}
          </option>
        )}
        {timings.map((timing) => (
          <option key={timing.verseId} value={timing.verseId}>
            {verseNumberOf(timing.verseId)}
          </option>
        ))}
      </select>
      <button type="submit" disabled={selectedTiming === null}>
        {AUDIO_TEXT.seek}
      </button>
    </form>
  );
}

export function ChapterAudioPlayer(props: ChapterAudioPlayerProps): ReactNode {
  const player = useChapterAudioPlayer(props);
  const { phase } = player;
  return (
    <div className="chapter-audio-player">
      <p className="audio-credit">
        {AUDIO_TEXT.credit}
        <AppLink href={RECORDING_LICENCE_URL}>{AUDIO_TEXT.licence}</AppLink>
      </p>
      {phase.kind === "ready" && (
        <audio ref={player.mediaRef} controls preload="metadata" src={phase.audio.recordingUrl} aria-label={audioLabel(props.referenceLabel)} />
      )}
      <label className="audio-continuous">
        <input type="checkbox" checked={props.continuous} onChange={(event) => props.onContinuousChange(event.target.checked)} />{" "}
        {AUDIO_TEXT.continuous}
      </label>
      {player.autoplayRefused && (
        <p className="audio-notice" role="status">
          {AUDIO_TEXT.pressPlay}
        </p>
      )}
      {phase.kind === "unavailable" && (
        <p className="audio-unavailable" role="alert">
          {AUDIO_TEXT.unavailable}
          <span className="audio-reason">{phase.message}</span>{" "}
          <button type="button" onClick={player.retry}>
            {AUDIO_TEXT.retry}
          </button>
        </p>
      )}
      {phase.kind === "ready" && <VerseSeeker player={player} />}
      {phase.kind === "loading" && (
        <p className="audio-loading" role="status">
          {AUDIO_TEXT.loading}
        </p>
      )}
    </div>
  );
}
