// The words that name the source of the New Testament contextual glosses and credit the makers
// of the word analysis. The release profile records which source the packaged manifest names;
// every text about the glosses takes its words from here.
import { releaseProfile, type ReleaseProfile } from "../content/releaseProfile";
import type { GlossSourceId } from "../content/releaseProfileTypes";
import { analysisRelease } from "./analysisRelease";

export interface GlossSourceWords {
  /** Follows "Nestle 1904" in the interlinear introduction. */
  readonly introduction: string;
  /** The label of a word's gloss in the word detail. */
  readonly glossLabel: string;
  /** First sentence of the source note: the makers of the word analysis. */
  readonly analysisCredit: string;
  /** The rest of the source note. */
  readonly note: string;
  /** An attribution link the gloss licence asks for, if any. */
  readonly attribution?: { readonly label: string; readonly href: string };
}

const NOT_BSB = "These glosses are translation aids, not word-by-word links to BSB.";

export const GLOSS_SOURCE_WORDS: Readonly<Record<GlossSourceId, GlossSourceWords>> = {
  berean: {
    introduction: " · Berean contextual glosses",
    glossLabel: "Berean contextual gloss",
    analysisCredit:
      "Source-backed word analysis: the Nestle 1904 morphology, lemmas and Strong’s numbers of Ulrik Sandborg-Petersen after Maurice A. Robinson.",
    note: `Nestle 1904 Greek with Berean contextual glosses in Greek word order. ${NOT_BSB}`,
  },
  "macula-greek": {
    introduction: " · MACULA Greek contextual glosses",
    glossLabel: "MACULA Greek contextual gloss",
    analysisCredit:
      "Source-backed word analysis: the Nestle 1904 morphology, lemmas and Strong’s numbers of Ulrik Sandborg-Petersen after Maurice A. Robinson, as carried in MACULA Greek and its Text-Fabric edition by Tony Jurg (CC BY 4.0).",
    note: `Nestle 1904 Greek with MACULA Greek contextual glosses in Greek word order. ${NOT_BSB}`,
    attribution: {
      label: "MACULA Greek Linguistic Datasets, available at https://github.com/Clear-Bible/macula-greek/",
      href: "https://github.com/Clear-Bible/macula-greek/",
    },
  },
};

/** The words of the packaged analysis's gloss source; the full release's glosses when none is packaged. */
export function glossSourceWords(profile: ReleaseProfile = releaseProfile): GlossSourceWords {
  return GLOSS_SOURCE_WORDS[analysisRelease(profile).glossSource ?? "berean"];
}
