// Posting lists: Base64 over little-endian base-128 varint pairs (block increase, position or
// position increase). The bytes come from a file, so every read is bounded and checked.
import { ContentError } from "../../content/contentError";
import { SEARCH_MESSAGES } from "./searchMessages";

/** Block number (global within the collection) -> the term's positions in that block, ascending. */
export type Postings = ReadonlyMap<number, readonly number[]>;

export const EMPTY_POSTINGS: Postings = new Map();

const MAX_VARINT_BYTES = 5;
const BASE64 = /^(?:[A-Za-z0-9+/]{4})*(?:[A-Za-z0-9+/]{2}==|[A-Za-z0-9+/]{3}=)?$/;

export function decodeBase64(text: string): Uint8Array {
  if (!BASE64.test(text)) throw new ContentError(SEARCH_MESSAGES.invalidPostings);
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; i += 1) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

export function decodePostings(encoded: string, blockCount: number): Postings {
  const bytes = decodeBase64(encoded);
  const postings = new Map<number, number[]>();
  let offset = 0;
  const readVarint = (): number => {
    let value = 0;
    for (let i = 0; i < MAX_VARINT_BYTES; i += 1) {
      if (offset >= bytes.length) throw new ContentError(SEARCH_MESSAGES.invalidPostings);
      const byte = bytes[offset++]!;
      value += (byte & 0x7f) * 2 ** (7 * i);
      if ((byte & 0x80) === 0) return value;
    }
    throw new ContentError(SEARCH_MESSAGES.invalidPostings);
  };
  let block = 0;
  let position = 0;
  let positions: number[] | undefined;
  while (offset < bytes.length) {
    const blockIncrease = readVarint();
    const second = readVarint();
    if (blockIncrease > 0 || positions === undefined) {
      block += blockIncrease;
      if (block >= blockCount) throw new ContentError(SEARCH_MESSAGES.invalidBlock);
      position = second;
      positions = postings.get(block);
      if (positions === undefined) {
        positions = [];
        postings.set(block, positions);
      }
    } else {
      position += second;
    }
    positions.push(position);
  }
  return postings;
}
