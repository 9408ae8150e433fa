// The one error type of the Scripture subsystem: a code for callers and the user's sentence as message.
import { ContentError } from "../content/contentError";

export type ScriptureErrorCode =
  | "invalid-reference"
  | "unsupported-edition"
  | "unsupported-capability"
  | "unavailable-data";

/** A Scripture failure; `message` is the exact sentence shown to the user. */
export class ScriptureError extends ContentError {
  override name = "ScriptureError";
  readonly code: ScriptureErrorCode;

  constructor(code: ScriptureErrorCode, message: string) {
    super(message);
    this.code = code;
  }
}

/** True when `value` is a ScriptureError (optionally of the given code). */
export function isScriptureError(value: unknown, code?: ScriptureErrorCode): value is ScriptureError {
  return value instanceof ScriptureError && (code === undefined || value.code === code);
}
