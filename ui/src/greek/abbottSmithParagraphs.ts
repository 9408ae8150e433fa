// How an Abbott-Smith paragraph looks: a numbered sense, a lettered sub-point, or plain text.

export type ParagraphLook = "sense" | "sub-point" | "plain";

const SENSE = /^[1-9][0-9]?\.(\s|$)/;
const SUB_POINT = /^\([a-z]\)(\s|$)/;

export function paragraphLook(paragraph: string): ParagraphLook {
  if (SENSE.test(paragraph)) return "sense";
  if (SUB_POINT.test(paragraph)) return "sub-point";
  return "plain";
}
