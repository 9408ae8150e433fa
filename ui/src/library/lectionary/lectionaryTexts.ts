// Fixed texts of the lectionary view that quote the table's coverage and cycles; the build checks
// them against the compiled file.

export const NO_READINGS_TEXT =
  "No appointed readings are bundled for this date. Choose a listed Sunday or festival. These calendars cover December 1, 2024 through November 25, 2027.";

export const BUNDLED_CALENDARS_TEXT =
  "Bundled One-Year and Three-Year calendars: 2024–25 (C), 2025–26 (A), and 2026–27 (B). Alternative observances follow the published calendar. Congregational transfers are not calculated.";

export const SEARCH_COVERAGE_TEXT =
  "Search covers December 1, 2024–November 25, 2027, including optional verses and alternative readings. Calendar titles without numeric Scripture references cannot be matched.";
