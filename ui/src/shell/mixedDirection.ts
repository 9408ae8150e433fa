// Hebrew inside left-to-right text: how a text's direction is decided and how right-to-left runs
// are cut out so that each can be drawn as an isolated span.

export type TextDirection = "rtl" | "ltr";

export interface DirectionPiece {
  text: string;
  direction: TextDirection;
  /** Offset of the piece's first UTF-16 unit in the whole text. */
  start: number;
}

const LATIN_OR_GREEK_LETTER = /(?=\p{L})[\p{Script=Latin}\p{Script=Greek}]/u;
const HEBREW = /[\u0590-\u05FF\uFB1D-\uFB4F]/;

const FORMATTING = "[\\u202A-\\u202E\\u2066-\\u2069]";
const HEBREW_CHARS = "[\\u0590-\\u05FF\\uFB1D-\\uFB4F]";
const SPACES = "[ \\t\\u00A0\\u202F]";
const CLOSERS = "[\\u202C\\u2069]";
const RTL_RUN = new RegExp(`${FORMATTING}*${HEBREW_CHARS}+(?:${SPACES}+${FORMATTING}*${HEBREW_CHARS}+)*${CLOSERS}*`, "g");

/** "rtl" when the text has Hebrew and no Latin or Greek letter; otherwise "ltr". */
export function textDirection(text: string): TextDirection {
  return !LATIN_OR_GREEK_LETTER.test(text) && HEBREW.test(text) ? "rtl" : "ltr";
}

/** The text as alternating pieces, right-to-left runs apart; together they give back the text. */
export function splitDirectionRuns(text: string): DirectionPiece[] {
  const pieces: DirectionPiece[] = [];
  let cursor = 0;
  for (const match of text.matchAll(RTL_RUN)) {
    if (match.index > cursor) pieces.push({ text: text.slice(cursor, match.index), direction: "ltr", start: cursor });
    pieces.push({ text: match[0], direction: "rtl", start: match.index });
    cursor = match.index + match[0].length;
  }
  if (cursor < text.length) pieces.push({ text: text.slice(cursor), direction: "ltr", start: cursor });
  return pieces;
}
