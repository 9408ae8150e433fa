export const ORIGINAL_LANGUAGES_RELEASE: string;
export const HEBREW_STUDIES_RELEASE: string;
export function editionCountKey(editionId: string): string;
export const studiesCountKey: string;
export function hebrewCounts(tree: string): Record<string, Record<string, number>>;
export function hebrewSourceBooks(tree: string): Record<string, string[]>;
export function hebrewConformanceProblems(
  profile: { counts: Record<string, Record<string, number>> },
  tree: string,
  expect: (what: string, actual: unknown, expected: unknown) => void,
): void;
