export const SEPTUAGINT_RELEASE: string;
export const RESEARCH_RELEASE: string;
export const canonicalCountKey: string;
export const researchCountKey: string;
export function septuagintCounts(tree: string): Record<string, Record<string, number>>;
export function septuagintConformanceProblems(
  profile: { counts: Record<string, Record<string, number>> },
  expect: (what: string, actual: unknown, expected: unknown) => void,
): void;
