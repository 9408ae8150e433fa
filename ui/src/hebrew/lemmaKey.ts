// The Hebrew lemma key that ties the Hebrew tools together: H or A, Strong's base number, and
// the optional OSHB homograph letter. Keys are compared as exact strings.
const LEMMA_KEY = /^[HA]\d+[a-z]?$/;

export function isLemmaKey(value: string): boolean {
  return LEMMA_KEY.test(value);
}

/** The homograph letter of a key ("a" of "H1350a"), or undefined. */
export function homographLetter(key: string): string | undefined {
  return /[a-z]$/.test(key) ? key.slice(-1) : undefined;
}
