// The front matter's list of abbreviations: where it begins, and its rows grouped into tables with
// the other paragraphs between them.

const LIST_HEADING = "list of abbreviations";

/** Index of the paragraph that opens the abbreviation list, or -1. */
export function abbreviationListStart(paragraphs: readonly string[]): number {
  return paragraphs.findIndex((paragraph) => paragraph.toLowerCase().includes(LIST_HEADING));
}

export type AbbreviationPart =
  | { readonly kind: "text"; readonly paragraph: number; readonly text: string }
  | { readonly kind: "table"; readonly paragraph: number; readonly rows: ReadonlyArray<readonly [string, string]> };

/** From the list's first paragraph on: runs of two-cell rows as tables, anything else as text. */
export function abbreviationParts(paragraphs: readonly string[], start: number): AbbreviationPart[] {
  const parts: AbbreviationPart[] = [];
  let rows: Array<readonly [string, string]> = [];
  let tableStart = start;
  const closeTable = () => {
    if (rows.length > 0) parts.push({ kind: "table", paragraph: tableStart, rows });
    rows = [];
  };
  if (start < 0) return parts;
  for (let index = start; index < paragraphs.length; index += 1) {
    const paragraph = paragraphs[index] ?? "";
    const cells = paragraph.split("\t");
    if (cells.length === 2) {
      if (rows.length === 0) tableStart = index;
      rows.push([cells[0] ?? "", cells[1] ?? ""]);
    } else {
      closeTable();
      parts.push({ kind: "text", paragraph: index, text: paragraph });
    }
  }
  closeTable();
  return parts;
}
