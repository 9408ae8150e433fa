// "Copy selection": the passage's joined text quoted with its reference, and the status it reports.

import { useCallback, useState } from "react";
import type { Edition } from "../scripture/catalog";
import { editionProvider } from "../scripture/editionProviders";
import { joinedText, quotation, type ReferenceRange } from "../scripture/references";
import { copyText } from "../shell/clipboard";

export const COPY_MESSAGES = {
  copied: "Selection copied with reference.",
  empty: "No Scripture text is available for this selection.",
  failed: "Copy failed. Please try again.",
} as const;

export function useCopySelection() {
  const [copyStatus, setCopyStatus] = useState("");
  const clearCopyStatus = useCallback(() => setCopyStatus(""), []);

  const copySelection = async (edition: Edition | null, ranges: readonly ReferenceRange[]) => {
    if (!edition || ranges.length === 0) return;
    try {
      const passage = await editionProvider(edition.editionId).getPassage(ranges);
      const text = joinedText(passage.segments);
      if (!text) {
        setCopyStatus(COPY_MESSAGES.empty);
        return;
      }
      await copyText(quotation(text, ranges, edition.name));
      setCopyStatus(COPY_MESSAGES.copied);
    } catch {
      // Every failure of the passage or the clipboard reads the same to the reader.
      setCopyStatus(COPY_MESSAGES.failed);
    }
  };

  return { copyStatus, copySelection, clearCopyStatus };
}
