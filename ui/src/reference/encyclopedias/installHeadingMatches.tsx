// Puts the exact encyclopedia heading matches into the Greek word detail and the Hebrew
// dictionary entry, which leave a place for them.
import { installHeadingMatches as installGreek } from "../../greek/headingMatchesSlot";
import { installEncyclopediaMatches } from "../../hebrew/hebrewServices";
import { EncyclopediaHeadingMatches } from "./EncyclopediaHeadingMatches";

export function installHeadingMatches(): void {
  const exact = (terms: readonly string[]) => <EncyclopediaHeadingMatches terms={terms} mode="exact" />;
  installGreek(exact);
  installEncyclopediaMatches(exact);
}
