// What the "Go to a passage or search Scripture" input does with the typed text.

import { isScriptureError } from "../scripture/scriptureError";
import { parsePassage, readerAddress } from "../scripture/references";
import { searchAddress } from "./readerAddress";

export type TypedInputAction = { kind: "none" } | { kind: "open"; address: string } | { kind: "error"; message: string };

export function typedInputAction(input: string, edition: string): TypedInputAction {
  const text = input.trim();
  if (!text) return { kind: "none" };
  try {
    return { kind: "open", address: readerAddress(parsePassage(text), edition) };
  } catch (error) {
    if (!isScriptureError(error)) throw error;
    if (/\d/.test(text) && !text.startsWith('"')) return { kind: "error", message: error.message };
    return { kind: "open", address: searchAddress(text, edition) };
  }
}
