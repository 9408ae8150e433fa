// The cited-text markup of a unit's significance: blank-line paragraphs, citation groups such as
// "[S3, S4]", **bold** and *italic*. Nothing else is interpreted.

export type CitedPiece =
  | { readonly kind: "text"; readonly text: string }
  | { readonly kind: "bold"; readonly text: string }
  | { readonly kind: "italic"; readonly text: string }
  | { readonly kind: "citations"; readonly ids: readonly string[] };

const PIECE = /\[((?:[SC]\d+)(?:\s*,\s*[SC]\d+)*)\]|\*\*([^*]+?)\*\*|\*([^*]+?)\*/g;

function pieces(paragraph: string): CitedPiece[] {
  const out: CitedPiece[] = [];
  let at = 0;
  for (const match of paragraph.matchAll(PIECE)) {
    if (match.index > at) out.push({ kind: "text", text: paragraph.slice(at, match.index) });
    if (match[1] !== undefined) out.push({ kind: "citations", ids: match[1].split(",").map((id) => id.trim()) });
    else if (match[2] !== undefined) out.push({ kind: "bold", text: match[2] });
    else out.push({ kind: "italic", text: match[3] ?? "" });
    at = match.index + match[0].length;
  }
  if (at < paragraph.length) out.push({ kind: "text", text: paragraph.slice(at) });
  return out;
}

/** Paragraphs of pieces; empty paragraphs are dropped. */
export function parseCitedText(text: string): CitedPiece[][] {
  return text
    .split(/\n[ \t]*\n/)
    .map((paragraph) => paragraph.trim())
    .filter((paragraph) => paragraph !== "")
    .map(pieces);
}
