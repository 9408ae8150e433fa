// The side block of encyclopedia heading matches that other views put beside a word or a query:
// suggestions while typing (prefix mode, after a pause) or exact heading matches.
import { useEffect, useState, type ReactNode } from "react";
import { AppLink } from "../../shell/AppLink";
import { referenceRelease } from "../annotations/referenceRelease";
import type { CatalogEntry, EncyclopediaCatalog } from "./encyclopediaCatalog";
import { plainEntryAddress } from "./encyclopediaAddress";
import { workMatchName } from "./encyclopediaWorks";
import { headingMatches, matchTerms, sharedFullCatalog, SUGGESTION_PAUSE_MS, type MatchMode } from "./headingMatches";
import "./encyclopedias.css";

export const HEADING_MATCH_TEXTS = {
  label: "Encyclopedia heading matches",
  prefix: "Encyclopedia · heading suggestions",
  exact: "Encyclopedia · exact heading matches",
  exactNote: "Heading matches are not lexical or word alignment.",
  unavailable: "Encyclopedia heading suggestions are unavailable.",
} as const;

export interface EncyclopediaHeadingMatchesProps {
  terms: readonly string[];
  mode: MatchMode;
  /** The run's full catalog; a test passes its own. */
  loadCatalog?: () => Promise<EncyclopediaCatalog>;
}

type Found = { readonly key: string; readonly matches: readonly CatalogEntry[] | "failed" };

export function EncyclopediaHeadingMatches({ terms, mode, loadCatalog = sharedFullCatalog }: EncyclopediaHeadingMatchesProps): ReactNode {
  const folded = matchTerms(terms);
  const key = `${mode}\u0000${folded.join("\u0000")}`;
  const [found, setFound] = useState<Found | null>(null);
  const wanted = folded.length > 0 && (loadCatalog !== sharedFullCatalog || referenceRelease().installed);

  useEffect(() => {
    if (!wanted) return;
    let live = true;
    const look = (): void => {
      loadCatalog().then(
        (catalog) => live && setFound({ key, matches: headingMatches(catalog, folded, mode) }),
        () => live && setFound({ key, matches: "failed" }),
      );
    };
    const timer = mode === "prefix" ? setTimeout(look, SUGGESTION_PAUSE_MS) : undefined;
    if (timer === undefined) look();
    return () => {
      live = false;
      clearTimeout(timer);
    };
    // The key names the folded terms and the mode.
  }, [key, wanted]);

  if (!wanted || found === null || found.key !== key) return null;
  if (found.matches === "failed") {
    return (
      <aside className="heading-matches" aria-label={HEADING_MATCH_TEXTS.label}>
        <p className="heading-matches-status">{HEADING_MATCH_TEXTS.unavailable}</p>
      </aside>
    );
  }
  if (found.matches.length === 0) return null;
  return (
    <aside className="heading-matches" aria-label={HEADING_MATCH_TEXTS.label}>
      <p className="heading-matches-line">{mode === "prefix" ? HEADING_MATCH_TEXTS.prefix : HEADING_MATCH_TEXTS.exact}</p>
      <ul>
        {found.matches.map((entry) => (
          <li key={`${entry.work}:${entry.id}`}>
            <AppLink href={plainEntryAddress(entry.work, entry.id)}>{`${entry.label} · ${workMatchName(entry.work)}`}</AppLink>
          </li>
        ))}
      </ul>
      {mode === "exact" && <p className="heading-matches-note">{HEADING_MATCH_TEXTS.exactNote}</p>}
    </aside>
  );
}
