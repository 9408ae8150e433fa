export const COMMENTARY_RELEASES: { readonly lenski: string; readonly kd: string };
export function commentaryProfile(
  tree: string,
  chapterSets: (dir: string) => Record<string, number | number[]>,
): Record<string, { chapters: Record<string, number | number[]>; search: string[] }>;
export function commentaryConformanceProblems(
  profile: { commentaries?: Record<string, { chapters: Record<string, number | number[]>; search: string[] }> },
  expect: (what: string, actual: unknown, expected: unknown) => void,
): void;
