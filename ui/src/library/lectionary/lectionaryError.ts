// Failures of the lectionary rules; the message is the sentence the view shows.
import { ContentError } from "../../content/contentError";

export const LECTIONARY_MESSAGES = {
  invalidDate: "Choose a valid calendar date.",
  selectionUnavailable: "This lectionary selection is unavailable.",
  packetLimit:
    "This selection exceeds the Sunday packet limit of 12 ranges / 400 verses. Choose a shorter appointed alternative.",
  emptyQuery: "Enter a book, chapter, or verse, such as Isaiah, Isaiah 53, or Isaiah 53:5.",
} as const;

/** "Choose a linked Scripture reading for " + role + ".". */
export function chooseLinkedReading(role: string): string {
  return `Choose a linked Scripture reading for ${role}.`;
}

export class LectionaryError extends ContentError {
  override name = "LectionaryError";
}
