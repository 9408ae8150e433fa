// The option groups of the reader's edition picker.

import { EDITIONS, SOURCE_EDITIONS, type SourceEditionId } from "./catalog";

export interface PickerOption {
  readonly value: string;
  readonly label: string;
}

export interface PickerGroup {
  readonly label: "English" | "Hebrew / Aramaic" | "Latin" | "Greek";
  readonly options: readonly PickerOption[];
}

export interface PickerContext {
  /** The search view offers no Greek editions. */
  readonly inSearch: boolean;
  /** Whether the current passage lies wholly in the New Testament. */
  readonly whollyNewTestament: boolean;
}

function sourceOption(editionId: SourceEditionId): PickerOption {
  const source = SOURCE_EDITIONS.find((edition) => edition.editionId === editionId);
  return { value: editionId, label: source?.label ?? editionId };
}

const byLanguage = (language: "en" | "grc"): PickerOption[] =>
  EDITIONS.filter((edition) => edition.language === language).map((edition) => ({ value: edition.editionId, label: edition.name }));

/** English (with the Septuagint first), Hebrew / Aramaic, Latin and, when allowed, Greek. */
export function pickerGroups(context: PickerContext): PickerGroup[] {
  const groups: PickerGroup[] = [
    { label: "English", options: [sourceOption("LXX2012"), ...byLanguage("en")] },
    { label: "Hebrew / Aramaic", options: [sourceOption("WLC")] },
    { label: "Latin", options: [sourceOption("CVUL")] },
  ];
  if (!context.inSearch && context.whollyNewTestament) groups.push({ label: "Greek", options: byLanguage("grc") });
  return groups;
}
