// The verse being heard, marked in the chapter text: the chapter provides the anchors, each text
// run and verse number asks whether it carries one.

import { createContext, useContext } from "react";

const NO_ANCHORS: ReadonlySet<string> = new Set();

export const AudioMarkContext = createContext<ReadonlySet<string>>(NO_ANCHORS);

/** True when one of the verses is the one being heard. */
export function useAudioMarked(verses: readonly string[]): boolean {
  const marked = useContext(AudioMarkContext);
  return marked.size > 0 && verses.some((verse) => marked.has(verse));
}
