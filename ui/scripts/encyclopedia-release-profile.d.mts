export const catalogCountKey: string;
export function encyclopediaCounts(tree: string): Record<string, Record<string, number>>;
export function encyclopediaConformanceProblems(
  profile: { counts: Record<string, Record<string, number>> },
  expect: (what: string, actual: unknown, expected: unknown) => void,
): void;
