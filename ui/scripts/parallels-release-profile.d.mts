export const PARALLELS_RELEASE: string;
export const parallelsCountKey: string;
export function parallelsCounts(tree: string): Record<string, Record<string, number>>;
export function parallelsConformanceProblems(
  profile: { counts: Record<string, Record<string, number>> },
  expect: (what: string, actual: unknown, expected: unknown) => void,
): void;
