export const GREEK_STUDIES_RELEASE: string;
export const greekStudiesCountKey: string;
export function wordStudyCounts(tree: string): Record<string, Record<string, number>>;
export function wordStudyConformanceProblems(
  profile: { counts: Record<string, Record<string, number>> },
  expect: (what: string, actual: unknown, expected: unknown) => void,
): void;
