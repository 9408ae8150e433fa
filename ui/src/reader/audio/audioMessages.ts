// Every sentence chapter audio shows, worded once.

/** Failures of loading, each carried by the error that ends the step. */
export const AUDIO_ERRORS = {
  load: "Audio data could not be loaded.",
  metadata: "Chapter audio metadata is unavailable.",
  timingsMismatch: "Verse timings do not match this chapter.",
  invalidTiming: "Invalid verse timing.",
} as const;

export const AUDIO_TEXT = {
  listen: "Listen to chapter",
  close: "Close audio",
  credit: "Varlo · ",
  licence: "CC0 1.0",
  continuous: "Continuous playback",
  pressPlay: "Press Play to continue listening.",
  unavailable: "Chapter audio is unavailable. ",
  retry: "Retry audio",
  noFollowing: "Verse seeking and highlighting are unavailable for this chapter.",
  loading: "Loading chapter audio…",
  verse: "Verse",
  chooseVerse: "Choose verse",
  seek: "Seek to verse",
} as const;

export function audioLabel(reference: string): string {
  return `Audio for ${reference}`;
}

export function timingUnavailableOption(verseNumber: string): string {
  return `${verseNumber} · Timing unavailable`;
}
