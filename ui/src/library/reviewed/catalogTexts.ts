// The sentences of the connection catalog, exactly as the reader sees them.
import type { Category } from "./catalogPairs";

export const CATALOG_TEXTS = {
  back: "← Back to Study Library",
  eyebrow: "NT / OT CONNECTION CATALOG",
  heading: "Explore connected passages",
  intro: "Explore publisher links and reviewed quotations. Coverage is partial.",
  failed: "The connection catalog could not be loaded. This is a data error, not an absence of connections.",
  loading: "Loading connection catalog…",
  ntBook: "New Testament book",
  allNt: "All NT books",
  otBook: "Old Testament book",
  allOt: "All OT books",
  category: "Evidence category",
  unreviewed: "Publisher reference · classification unreviewed",
  pager: "Connection catalog pages",
  previous: "Previous connections",
  next: "Next connections",
  about: "About this catalog and its sources",
  caution:
    "Publisher references do not establish the extent of a quotation. Allusions and thematic parallels involve interpretive judgment; this catalog does not claim exhaustive coverage.",
  coverage: "Coverage by New Testament book",
} as const;

export const CATEGORY_LABELS: Readonly<Record<Category | "", string>> = {
  "": "All publisher links",
  quotation: "Reviewed quotations",
  allusion: "Reviewed allusions",
  parallel: "Reviewed parallels",
  unclassified: "Unclassified publisher links",
};

export const statusLine = (kept: number, page: number, pages: number): string => `${kept} matching passage pairs · page ${page} of ${pages}`;

export const aboutLine = (pairs: number, citations: number, reviewed: number): string =>
  `${pairs} distinct publisher-linked passage pairs, preserving ${citations} BSB and MSB citation records. Note references are supplemented by explicitly marked publisher-heading references; heading links retain opening anchors without inventing section extents. ${reviewed} exact classifications have been reviewed.`;
