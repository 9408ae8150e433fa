// Puts the encyclopedias where other views leave a place for them: exact heading matches in the
// Greek word detail and the Hebrew dictionary entry, and the full catalog for the background panel.
import { installHeadingMatches } from "../../greek/headingMatchesSlot";
import { installEncyclopediaMatches } from "../../hebrew/hebrewServices";
import { referenceRelease } from "../annotations/referenceRelease";
import { installBackgroundCatalog } from "../background/backgroundCatalog";
import { EncyclopediaHeadingMatches } from "./EncyclopediaHeadingMatches";
import { loadEncyclopediaCatalog } from "./encyclopediaCatalog";

export function installEncyclopedias(): void {
  const exact = (terms: readonly string[]) => <EncyclopediaHeadingMatches terms={terms} mode="exact" />;
  installHeadingMatches(exact);
  installEncyclopediaMatches(exact);
  installBackgroundCatalog((signal) => loadEncyclopediaCatalog(referenceRelease(), { signal }));
}
