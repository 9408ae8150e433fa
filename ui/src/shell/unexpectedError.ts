// Faults of the program itself (not content failures, which carry their own sentence): each is
// written to the console once, however many layers catch it on its way up.

const reported = new WeakSet<object>();

/** Writes the error to the console unless this same error object was written before. */
export function reportUnexpectedError(error: unknown): void {
  if (typeof error === "object" && error !== null) {
    if (reported.has(error)) return;
    reported.add(error);
  }
  console.error("Unexpected error:", error);
}
