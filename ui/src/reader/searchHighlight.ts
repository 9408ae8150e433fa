// Marks the query's matches in a search hit's text.

export interface TextPiece {
  text: string;
  match: boolean;
}

const WORD = /[\p{L}\p{N}]+/gu;

const QUOTED = /^["“”].*["“”]$/su;

function isQuoted(query: string): boolean {
  return query.length >= 2 && QUOTED.test(query);
}

/** Matched [start, end) offsets of a quoted phrase, mapped back to the original text. */
function phraseMatches(text: string, phrase: string): [number, number][] {
  if (!phrase) return [];
  // Lower-case character by character so that a character whose lower-case form is longer stays whole.
  const chars = Array.from(text);
  let lowered = "";
  const originalOffset: number[] = [];
  let offset = 0;
  for (const char of chars) {
    const lower = char.toLocaleLowerCase();
    for (let i = 0; i < lower.length; i += 1) originalOffset.push(offset);
    lowered += lower;
    offset += char.length;
  }
  originalOffset.push(text.length);
  const matches: [number, number][] = [];
  let from = 0;
  for (;;) {
    const at = lowered.indexOf(phrase, from);
    if (at < 0) break;
    const endLowered = at + phrase.length;
    const start = originalOffset[at]!;
    // The end extends to the end of the original character holding the last matched unit.
    const lastOriginal = originalOffset[endLowered - 1]!;
    const end = lastOriginal + (text.codePointAt(lastOriginal)! > 0xffff ? 2 : 1);
    matches.push([start, end]);
    from = endLowered;
  }
  return matches;
}

function wordMatches(text: string, query: string): [number, number][] {
  const wanted = new Set(Array.from(query.matchAll(WORD), (m) => m[0]));
  const matches: [number, number][] = [];
  for (const m of text.matchAll(WORD)) {
    if (wanted.has(m[0].toLocaleLowerCase())) matches.push([m.index, m.index + m[0].length]);
  }
  return matches;
}

export function highlightMatches(text: string, query: string): TextPiece[] {
  const lowered = query.trim().toLocaleLowerCase();
  const matches = isQuoted(lowered) ? phraseMatches(text, lowered.slice(1, -1)) : wordMatches(text, lowered);
  const pieces: TextPiece[] = [];
  let at = 0;
  for (const [start, end] of matches) {
    if (start > at) pieces.push({ text: text.slice(at, start), match: false });
    pieces.push({ text: text.slice(start, end), match: true });
    at = end;
  }
  if (at < text.length) pieces.push({ text: text.slice(at), match: false });
  return pieces;
}
