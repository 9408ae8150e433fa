// Dictionary paragraphs that open a numbered sense or a lettered subpoint get their own spacing.
export type SenseClass = "dictionary-sense" | "dictionary-subpoint" | null;

const SENSE = /^[1-9]\d?\.(\s|$)/;
const SUBPOINT = /^\([a-z]\)(\s|$)/;

export function senseClass(paragraph: string): SenseClass {
  if (SENSE.test(paragraph)) return "dictionary-sense";
  if (SUBPOINT.test(paragraph)) return "dictionary-subpoint";
  return null;
}
