// Loads what the reader shows for its address: manifest, book and notice at once, then the
// chapter and the selected verse entry, or the sentence of the first failure.
import { useEffect, useState } from "react";
import { CORPUS_MESSAGES } from "../../hebrew/corpusRelease";
import { SOURCE_NAVIGATION_MESSAGES } from "../../hebrew/sourceNavigation";
import type { Lxx2012Loader } from "./lxx2012Loader";
import { verseCovering } from "./lxx2012Books";
import { LXX2012_MESSAGES, type Lxx2012Book, type Lxx2012Chapter, type Lxx2012Manifest, type Lxx2012Notice, type Lxx2012Verse } from "./lxx2012Documents";
import type { Lxx2012Location } from "./lxx2012Location";

export interface Lxx2012Reading {
  readonly manifest: Lxx2012Manifest;
  readonly book: Lxx2012Book;
  readonly chapter: Lxx2012Chapter;
  readonly selected: Lxx2012Verse | null;
  readonly notice: Lxx2012Notice;
}

export type Lxx2012ReadingState = { readonly status: "loading" } | { readonly status: "failed"; readonly message: string; readonly manifest?: Lxx2012Manifest } | { readonly status: "ready"; readonly value: Lxx2012Reading };

const SCOPED: readonly string[] = [LXX2012_MESSAGES.bookNotIncluded, SOURCE_NAVIGATION_MESSAGES.noBook];

/** On a partial tree a refused book also says that only part of the edition is installed, and which. */
export function withLxx2012Scope(message: string, manifest: Lxx2012Manifest | undefined): string {
  const scope = manifest?.sampleScope;
  if (scope === undefined || !SCOPED.includes(message)) return message;
  return [message, CORPUS_MESSAGES.partialTree, scope.note ?? ""].filter((part) => part !== "").join(" ");
}

const messageOf = (error: unknown) => (error instanceof Error ? error.message : String(error));

/** The reading of a location, or the failure the reader shows instead. */
export async function loadLxx2012Reading(loader: Lxx2012Loader, location: Lxx2012Location): Promise<Lxx2012Reading> {
  const [manifest, book, notice] = await Promise.all([loader.manifest(), loader.book(location.book), loader.notice()]);
  const chapter = book.chapters.find((entry) => entry.chapter === location.chapter);
  if (chapter === undefined) throw new Error(LXX2012_MESSAGES.chapterNotIncluded);
  const selected = location.verse > 0 ? verseCovering(chapter, location.verse) : null;
  if (selected === undefined) throw new Error(LXX2012_MESSAGES.verseNotPresent);
  return { manifest, book, chapter, selected, notice };
}

export function useLxx2012Reading(loader: Lxx2012Loader, location: Lxx2012Location): Lxx2012ReadingState {
  const [state, setState] = useState<Lxx2012ReadingState>({ status: "loading" });
  useEffect(() => {
    let current = true;
    loadLxx2012Reading(loader, location).then(
      (value) => current && setState({ status: "ready", value }),
      (error: unknown) =>
        loader.manifest().then(
          (manifest) => current && setState({ status: "failed", message: withLxx2012Scope(messageOf(error), manifest), manifest }),
          () => current && setState({ status: "failed", message: messageOf(error) }),
        ),
    );
    return () => {
      current = false;
    };
  }, [loader, location]);
  return state;
}
