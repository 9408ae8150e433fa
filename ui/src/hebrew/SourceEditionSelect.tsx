// The edition selector of the source reading pages: the English editions, the English Septuagint and
// the source editions, in that order.
import type { ReactNode } from "react";
import { LXX2012_EDITION_ID, LXX2012_NAME } from "../greek/englishSeptuagint/lxx2012Documents";
import { EDITIONS } from "../scripture/catalog";
import { SOURCE_EDITIONS } from "./corpusRelease";

export function SourceEditionSelect({ value, onChoose }: { value: string; onChoose: (editionId: string) => void }): ReactNode {
  return (
    <label>
      Edition{" "}
      <select value={value} onChange={(event) => onChoose(event.target.value)}>
        {EDITIONS.filter((edition) => edition.language === "en").map((edition) => (
          <option key={edition.editionId} value={edition.editionId}>
            {edition.name}
          </option>
        ))}
        <option value={LXX2012_EDITION_ID}>{LXX2012_NAME}</option>
        {SOURCE_EDITIONS.map((edition) => (
          <option key={edition.id} value={edition.id}>
            {edition.name}
          </option>
        ))}
      </select>
    </label>
  );
}
