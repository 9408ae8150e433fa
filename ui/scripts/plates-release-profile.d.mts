export function plateRegistryKey(releaseId: string): string;
export function platesProfile(tree: string): {
  counts: Record<string, Record<string, number>>;
  facts: Record<string, Record<string, string>>;
};
export function platesConformanceProblems(
  profile: { counts: Record<string, Record<string, number>>; facts?: Record<string, Record<string, string>> },
  expect: (what: string, actual: unknown, expected: unknown) => void,
): void;
