// What the source reader loads for its address: the edition's manifest, book and notice, and for
// the WLC the chapter's analysis, lemma index and morphology descriptions. Late results of an
// earlier address are dropped.
import { useEffect, useState } from "react";
import type { AnalysisChapter, CorpusNotice, EditionBook, EditionManifest, LemmaIndex, MorphologyTable } from "./corpusDocuments";
import { useHebrewServices } from "./hebrewServices";
import type { SourceReaderLocation } from "./sourceReaderLocation";
import { holdsSourceReference, scopedFailureMessage, SOURCE_NAVIGATION_MESSAGES, withScope } from "./sourceNavigation";

export interface SourceText {
  readonly manifest: EditionManifest;
  readonly book: EditionBook;
  readonly notice: CorpusNotice;
}

export interface SourceAnalysis {
  readonly chapter: AnalysisChapter;
  readonly index: LemmaIndex;
  readonly morphology: MorphologyTable;
}

export type Loading<T> = { readonly status: "loading" } | { readonly status: "ready"; readonly value: T } | { readonly status: "failed"; readonly message: string };

const LOADING = { status: "loading" } as const;
const messageOf = (error: unknown) => (error instanceof Error ? error.message : String(error));

export function useSourceChapter(location: SourceReaderLocation): { text: Loading<SourceText>; analysis: Loading<SourceAnalysis> | null } {
  const { corpus } = useHebrewServices();
  const key = `${location.edition}/${location.book}/${location.chapter}/${location.verse ?? ""}`;
  const [text, setText] = useState<{ key: string; state: Loading<SourceText> }>({ key: "", state: LOADING });
  const [analysis, setAnalysis] = useState<{ key: string; state: Loading<SourceAnalysis> }>({ key: "", state: LOADING });
  const wlc = location.edition === "WLC";

  useEffect(() => {
    let current = true;
    const { edition, book, chapter, verse } = location;
    Promise.all([corpus.manifest(edition), corpus.book(edition, book), corpus.notice()]).then(
      ([manifest, loadedBook, notice]) => {
        if (!current) return;
        const state: Loading<SourceText> = holdsSourceReference(loadedBook, chapter, verse)
          ? { status: "ready", value: { manifest, book: loadedBook, notice } }
          : { status: "failed", message: withScope(SOURCE_NAVIGATION_MESSAGES.notAvailable, manifest) };
        setText({ key, state });
      },
      (error: unknown) => {
        // A refused book on a partial tree names the part installed (the manifest is cached by then).
        scopedFailureMessage(() => corpus.manifest(edition), error).then((message) => {
          if (current) setText({ key, state: { status: "failed", message } });
        });
      },
    );
    if (wlc) {
      Promise.all([corpus.analysis(book, chapter), corpus.lemmaIndex(), corpus.morphology()]).then(
        ([chapterAnalysis, index, morphology]) => {
          if (current) setAnalysis({ key, state: { status: "ready", value: { chapter: chapterAnalysis, index, morphology } } });
        },
        (error: unknown) => {
          if (current) setAnalysis({ key, state: { status: "failed", message: messageOf(error) } });
        },
      );
    }
    return () => {
      current = false;
    };
    // The key names everything the loads read from the location.
  }, [key, corpus]);

  return {
    text: text.key === key ? text.state : LOADING,
    analysis: wlc ? (analysis.key === key ? analysis.state : LOADING) : null,
  };
}
