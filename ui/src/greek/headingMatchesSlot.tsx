// The encyclopedia heading matches of a word's full definition block: terms lemma, gloss and the
// Dodson brief, drawn by whatever the reference works install at start-up (nothing until then).
import type { ReactNode } from "react";
import { dodsonMatch } from "./dodsonLexicon";
import type { GreekToken } from "./greekToken";
import { useGreekLexicons } from "./lexiconContext";
import { useLatestLoad } from "./useLatestLoad";

/** Draws exact heading matches for the terms. */
export type HeadingMatchesSlot = (terms: readonly string[]) => ReactNode;

let installed: HeadingMatchesSlot | undefined;

export function installHeadingMatches(slot: HeadingMatchesSlot): void {
  installed = slot;
}

export function WordHeadingMatches({ token }: { token: GreekToken }): ReactNode {
  const { dodson } = useGreekLexicons();
  const lookup = useLatestLoad(installed && dodson.installed ? () => dodson.lookup() : null, "lookup");
  if (installed === undefined || lookup.status === "loading") return null;
  const brief = lookup.status === "ready" ? (dodsonMatch(lookup.value, token).definition?.brief ?? "") : "";
  return installed([token.lemma, token.gloss ?? "", brief].filter((term) => term !== ""));
}

/** Heading matches for given terms (the library's lemma page: the lemma and every brief). */
export function TermHeadingMatches({ terms }: { terms: readonly string[] }): ReactNode {
  return installed === undefined ? null : installed(terms.filter((term) => term !== ""));
}
