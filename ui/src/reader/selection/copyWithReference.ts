// "Copy with reference": the selected words, or the edition's text of the verses, quoted with the
// merged reference and the edition's name.
import { editionProvider } from "../../scripture/editionProviders";
import { joinedText, quotation, type ReferenceRange } from "../../scripture/references";
import { copyText } from "../../shell/clipboard";

export const COPY_WITH_REFERENCE_MESSAGES = {
  copied: "Copied with reference.",
  failed: "Copy failed. Please try again.",
} as const;

export interface CopyRequest {
  readonly editionId: string;
  readonly editionName: string;
  readonly ranges: readonly ReferenceRange[];
  /** The selected words when the popup came from a text selection. */
  readonly text: string | null;
}

/** The status line after copying. */
export async function copyWithReference({ editionId, editionName, ranges, text }: CopyRequest): Promise<string> {
  try {
    const quoted = text ?? joinedText((await editionProvider(editionId).getPassage(ranges)).segments);
    if (quoted.trim() === "") return COPY_WITH_REFERENCE_MESSAGES.failed;
    await copyText(quotation(quoted, ranges, editionName));
    return COPY_WITH_REFERENCE_MESSAGES.copied;
  } catch {
    // A passage that does not load and a refused clipboard read the same to the reader.
    return COPY_WITH_REFERENCE_MESSAGES.failed;
  }
}
