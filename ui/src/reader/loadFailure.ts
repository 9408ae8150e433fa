// The sentence a failed load shows. Content failures carry their own; anything else is a fault of
// the program, reported once, and the reader still settles into its error state.

import { ContentError } from "../content/contentError";
import { reportUnexpectedError } from "../shell/unexpectedError";

export const UNEXPECTED_LOAD_FAILURE = "Something went wrong while opening this request.";

export function loadFailureMessage(error: unknown): string {
  if (error instanceof ContentError) return error.message;
  reportUnexpectedError(error);
  return UNEXPECTED_LOAD_FAILURE;
}
