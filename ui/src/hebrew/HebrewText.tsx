// A Hebrew or Aramaic run inside other text: isolated, right to left, in the Hebrew face.
import type { ReactNode } from "react";

export type HebrewLanguage = "he" | "arc";

/** The language tag of a token's or entry's language name. */
export function hebrewLanguageTag(language: string): HebrewLanguage {
  return language === "Aramaic" || language === "arc" ? "arc" : "he";
}

export function HebrewText({ text, language = "he", className }: { text: string; language?: HebrewLanguage; className?: string }): ReactNode {
  return (
    <span lang={language} dir="rtl" className={className ? `hebrew-text ${className}` : "hebrew-text"}>
      {text}
    </span>
  );
}
