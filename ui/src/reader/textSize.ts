// Reading text size steps (A− / A+) within the stored range, and the size as the text is set.

import { TEXT_SIZE } from "../shell/storage";

export function stepTextSize(size: number, step: 1 | -1): number {
  return Math.min(TEXT_SIZE.max, Math.max(TEXT_SIZE.min, size + step));
}

/** The size in rem (pixels divided by 16). */
export function textSizeRem(size: number): string {
  return `${size / 16}rem`;
}
