// The one error type of the Scripture subsystem: a code for callers and the user's sentence as message.

export type ScriptureErrorCode =
  | "invalid-reference"
  | "unsupported-edition"
  | "unsupported-capability"
  | "unavailable-data";

/** A Scripture failure; `message` is the exact sentence shown to the user. */
export class ScriptureError extends Error {
  readonly code: ScriptureErrorCode;

  constructor(code: ScriptureErrorCode, message: string) {
    super(message);
    this.name = "ScriptureError";
    this.code = code;
  }
}

/** True when `value` is a ScriptureError (optionally of the given code). */
export function isScriptureError(value: unknown, code?: ScriptureErrorCode): value is ScriptureError {
  return value instanceof ScriptureError && (code === undefined || value.code === code);
}
