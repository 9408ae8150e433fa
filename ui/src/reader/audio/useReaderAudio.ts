// The reader's side of chapter audio: which chapter's player is open (one at a time, for the
// current load only), the continuous choice, the verse being heard, and moving on to the next
// chapter in place when a chapter ends.

import { useCallback, useState } from "react";
import { LOCAL_KEYS, readPreference, writePreference, type StorageWrite } from "../../shell/storage";
import { nextAudioChapter } from "./continuation";

export interface OpenAudio {
  /** "<BOOK>/<chapter>". */
  readonly key: string;
  /** The load of the address it belongs to; any later load closes it. */
  readonly counter: number;
  readonly autoplay: boolean;
}

export interface ReaderAudioHost {
  /** The current load of the address. */
  counter: number;
  /** Loads the current address again, in place; returns the new load's counter. */
  reload(): number;
  reportWrite(outcome: StorageWrite): void;
}

export function audioKey(book: string, chapter: number): string {
  return `${book}/${chapter}`;
}

export function readContinuous(): boolean {
  return readPreference(LOCAL_KEYS.continuousAudio) === "true";
}

export function useReaderAudio({ counter, reload, reportWrite }: ReaderAudioHost) {
  const [open, setOpen] = useState<OpenAudio | null>(null);
  const [heard, setHeard] = useState<{ key: string; counter: number; verseId: string } | null>(null);
  const [continuous, setContinuous] = useState(readContinuous);

  const current = open !== null && open.counter === counter ? open : null;

  const isOpen = (key: string) => current?.key === key;

  const toggle = (key: string) => setOpen(isOpen(key) ? null : { key, counter, autoplay: false });

  const heardVerse = (key: string): string | null =>
    heard !== null && current?.key === key && heard.key === key && heard.counter === counter ? heard.verseId : null;

  const reportVerse = useCallback(
    (key: string, verseId: string | null) => setHeard(verseId === null ? null : { key, counter, verseId }),
    [counter],
  );

  const changeContinuous = (on: boolean) => {
    setContinuous(on);
    reportWrite(writePreference(LOCAL_KEYS.continuousAudio, String(on)));
  };

  // A new history entry for the next chapter, loaded in place, its player opened with autoplay.
  const chapterEnded = (book: string, chapter: number) => {
    if (!continuous) return;
    const next = nextAudioChapter(book, chapter);
    if (next === null) return;
    window.history.pushState(null, "", next.address);
    const loadCounter = reload();
    setOpen({ key: audioKey(next.book, next.chapter), counter: loadCounter, autoplay: true });
  };

  return { current, isOpen, toggle, heardVerse, reportVerse, continuous, changeContinuous, chapterEnded };
}

export type ReaderAudio = ReturnType<typeof useReaderAudio>;
