// Reading text size in pixels: an integer from 18 to 32, 21 unless the reader chose otherwise.

export const MIN_TEXT_SIZE = 18;
export const MAX_TEXT_SIZE = 32;
export const DEFAULT_TEXT_SIZE = 21;

export function parseTextSize(stored: string | null | undefined): number {
  if (stored == null || stored.trim() === "") return DEFAULT_TEXT_SIZE;
  const size = Number(stored);
  return Number.isInteger(size) && size >= MIN_TEXT_SIZE && size <= MAX_TEXT_SIZE ? size : DEFAULT_TEXT_SIZE;
}

export function stepTextSize(size: number, step: 1 | -1): number {
  return Math.min(MAX_TEXT_SIZE, Math.max(MIN_TEXT_SIZE, size + step));
}

/** The size in rem, as the reading text is set. */
export function textSizeRem(size: number): string {
  return `${size / 16}rem`;
}
