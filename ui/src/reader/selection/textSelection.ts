// Reading a text selection of the reading text: the verses whose runs hold selected text, the
// selected words without verse numbers and markers, and the element focus returns to.

/** Marks the reading text's blocks a selection may start and end in (headings are not among them). */
export const STUDY_BLOCK_ATTRIBUTE = "data-study-block";
const BLOCK_SELECTOR = `[${STUDY_BLOCK_ATTRIBUTE}]`;
const RUN_SELECTOR = "[data-study-anchors]";
// Verse numbers, note calls and marker buttons are not part of a quotation.
const LEFT_OUT_SELECTOR = "sup, button, [role='button'], .note-call";

export interface ReadSelection {
  readonly verses: readonly string[];
  readonly text: string;
  readonly focusId: string;
  readonly box: { readonly left: number; readonly bottom: number };
}

const hasText = (text: string): boolean => /\S/.test(text);

const blockOf = (node: Node): Element | null => (node instanceof Element ? node : node.parentElement)?.closest(BLOCK_SELECTOR) ?? null;

/** The part of the selection inside an element. */
function clipTo(range: Range, element: Element): Range {
  const clipped = document.createRange();
  clipped.selectNodeContents(element);
  if (range.compareBoundaryPoints(Range.START_TO_START, clipped) > 0) clipped.setStart(range.startContainer, range.startOffset);
  if (range.compareBoundaryPoints(Range.END_TO_END, clipped) < 0) clipped.setEnd(range.endContainer, range.endOffset);
  return clipped;
}

/** The selected words, verse numbers and markers left out, white space collapsed. */
export function selectedText(range: Range): string {
  const copy = range.cloneContents();
  for (const element of Array.from(copy.querySelectorAll(LEFT_OUT_SELECTOR))) element.remove();
  return (copy.textContent ?? "").replace(/\s+/g, " ").trim();
}

/** Null when the selection does not choose verses of the reading text. */
export function readSelection(selection: Selection | null): ReadSelection | null {
  if (selection === null || selection.rangeCount === 0 || selection.isCollapsed || !hasText(selection.toString())) return null;
  const range = selection.getRangeAt(0);
  const first = blockOf(range.startContainer);
  const last = blockOf(range.endContainer);
  if (first === null || last === null) return null;
  const runs = Array.from(document.querySelectorAll<HTMLElement>(RUN_SELECTOR)).filter(
    (run) => range.intersectsNode(run) && run.closest(BLOCK_SELECTOR) !== null && hasText(clipTo(range, run).toString()),
  );
  const verses: string[] = [];
  for (const run of runs) {
    for (const verse of (run.dataset.studyAnchors ?? "").split(" ")) if (verse !== "" && !verses.includes(verse)) verses.push(verse);
  }
  if (verses.length === 0) return null;
  const text = selectedText(range);
  if (text === "") return null;
  const rect = range.getBoundingClientRect();
  return { verses, text, focusId: runs[0]!.dataset.studyFocus ?? "reading", box: { left: rect.left, bottom: rect.bottom } };
}
