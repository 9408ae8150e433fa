// The Greek word-study part of the release profile: the article count of the Greek studies index
// (the Hebrew studies count comes with the Hebrew families). Imported by write-release-profile.mjs.
import { existsSync, readFileSync } from "node:fs";
import { join } from "node:path";

export const GREEK_STUDIES_RELEASE = "qv-studies-2026-11-07-v9";
export const greekStudiesCountKey = `qv/${GREEK_STUDIES_RELEASE}`;

// The full release: the figure the conformance check compares.
const FULL_ARTICLES = 320;

/** The article count of the Greek studies index, as a profile count; nothing without the index. */
export function wordStudyCounts(tree) {
  const file = join(tree, greekStudiesCountKey, "index.json");
  if (!existsSync(file)) return {};
  const { articles } = JSON.parse(readFileSync(file, "utf8"));
  return { [greekStudiesCountKey]: { articleCount: Array.isArray(articles) ? articles.length : 0 } };
}

export function wordStudyConformanceProblems(profile, expect) {
  expect(`${GREEK_STUDIES_RELEASE} articles`, profile.counts[greekStudiesCountKey]?.articleCount, FULL_ARTICLES);
}
