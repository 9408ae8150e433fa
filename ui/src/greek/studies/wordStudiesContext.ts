// What the study provider gives every view.
import { createContext, useContext } from "react";
import type { StudyArticle } from "./studyArticles";

export interface OpenStudyOptions {
  /** Focused again when the article closes. */
  readonly refocus?: Element | null;
  /** The dialog's return button ("Return to Greek" unless given). */
  readonly returnLabel?: string;
}

export interface WordStudies {
  readonly articles: readonly StudyArticle[];
  /** Some packaged index is still being read. */
  readonly loading: boolean;
  /** An index could not be used: links fall back to the website. */
  readonly unavailable: boolean;
  readonly offline: boolean;
  open(article: StudyArticle, options?: OpenStudyOptions): void;
}

const EMPTY: WordStudies = { articles: [], loading: false, unavailable: false, offline: true, open: () => undefined };

export const WordStudiesContext = createContext<WordStudies>(EMPTY);

export function useWordStudies(): WordStudies {
  return useContext(WordStudiesContext);
}

export function findStudy(articles: readonly StudyArticle[], url: string): StudyArticle | undefined {
  return articles.find((article) => article.url === url);
}
