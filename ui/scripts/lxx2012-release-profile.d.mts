export const LXX2012_RELEASE: string;
export const lxx2012CountKey: string;
export function lxx2012Counts(tree: string): Record<string, Record<string, number>>;
export function lxx2012ConformanceProblems(
  profile: { counts: Record<string, Record<string, number>> },
  expect: (what: string, actual: unknown, expected: unknown) => void,
): void;
