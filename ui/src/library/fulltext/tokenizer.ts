// The one tokenizer of the library search: index positions, queries, titles and highlighting all
// read text through it, so a word matches exactly where the index put it.

export interface Token {
  /** Folded value: NFD, combining marks removed, full Unicode lower case. */
  readonly value: string;
  /** UTF-16 offsets into the original text. */
  readonly start: number;
  readonly end: number;
}

const TOKEN = /[\p{L}\p{N}][\p{L}\p{N}\p{M}]*/gu;
const MARKS = /\p{M}/gu;

/** A token's value; lower-casing after the marks are gone turns a word-final capital sigma into ς. */
export function foldToken(run: string): string {
  return run.normalize("NFD").replace(MARKS, "").toLowerCase();
}

export function tokenize(text: string): Token[] {
  const tokens: Token[] = [];
  for (const match of text.matchAll(TOKEN)) {
    tokens.push({ value: foldToken(match[0]), start: match.index, end: match.index + match[0].length });
  }
  return tokens;
}

export function tokenValues(text: string): string[] {
  return tokenize(text).map((token) => token.value);
}
