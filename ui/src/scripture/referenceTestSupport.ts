// Shared by the reference tests: the sentence of the Reference error a call throws.

import { expect } from "vitest";
import { isScriptureError } from "./scriptureError";

/** Runs `run`, expects an `invalid-reference` ScriptureError and returns its message. */
export function referenceFailure(run: () => unknown): string {
  try {
    run();
  } catch (error) {
    expect(isScriptureError(error, "invalid-reference")).toBe(true);
    return (error as Error).message;
  }
  throw new Error("expected a Reference error");
}
