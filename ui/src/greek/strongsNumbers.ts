// The raw Strong's field of a token ("01768", "1510&5719") read three ways: the dictionary
// number, the Dodson candidates and the Abbott-Smith source identifiers.

export const DICTIONARY_FIRST = 1;
export const DICTIONARY_LAST = 5624;

/** The Strong's dictionary number of the field (the part before any "&"), or null outside 1–5,624. */
export function dictionaryNumber(strongs: string): number | null {
  const [first = ""] = strongs.split("&");
  if (!/^[0-9]+$/.test(first)) return null;
  const value = Number(first);
  return value >= DICTIONARY_FIRST && value <= DICTIONARY_LAST ? value : null;
}

/** The field's part before any "&", as stored (the number the historical dictionary is titled by). */
export function storedNumber(strongs: string): string {
  return strongs.split("&")[0] ?? "";
}

/** Every run of digits as a number in decimal without leading zeros ("1510&5719" gives both). */
export function candidateNumbers(strongs: string): string[] {
  return (strongs.match(/[0-9]+/g) ?? []).map((run) => String(Number(run)));
}

/** Identifiers "G<n><letter>" for each whole word of optional G, digits and optional letter. */
export function sourceIdentifiers(strongs: string | null | undefined): string[] {
  if (!strongs) return [];
  return [...strongs.matchAll(/\bG?([0-9]+)([a-z]?)\b/gi)].map(
    (match) => `G${String(Number(match[1]))}${(match[2] ?? "").toLowerCase()}`,
  );
}
