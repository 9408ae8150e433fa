export const EXPANDED_REVIEW_RELEASE: string;
export const expandedReviewKey: string;
export function reviewedConnectionsProfile(tree: string): {
  counts: Record<string, Record<string, number>>;
  facts: Record<string, Record<string, string>>;
};
export function reviewedConnectionsConformanceProblems(
  profile: { counts: Record<string, Record<string, number>>; facts?: Record<string, Record<string, string>> },
  expect: (what: string, actual: unknown, expected: unknown) => void,
): void;
