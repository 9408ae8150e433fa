// The loaders the Hebrew views read, and the slots other subsystems fill: the run's shared
// instances, replaceable for a test page or a test.
import { createContext, useContext, type ReactNode } from "react";
import { glossLoader, type GlossLoader } from "./contextualGlosses";
import { createHebrewCorpus, type HebrewCorpus } from "./hebrewCorpus";
import { hebrewLexicon, type HebrewLexicon } from "./hebrewLexicon";

/** Encyclopedia heading matches for a dictionary entry's terms (exact mode); the reference works fill it. */
export type EncyclopediaMatchesSlot = (terms: readonly string[]) => ReactNode;

/** The source chapter the English reading context is asked for. */
export interface EnglishReadingContextRequest {
  readonly edition: "WLC" | "CVUL";
  readonly book: string;
  readonly chapter: number;
  readonly verse?: number;
  /** WLC: the distinct valid English references of the selected verse, or of the whole chapter. */
  readonly englishReferences: readonly string[];
  /** The source label: "<book> <chapter>" and ":<verse>" with a selected verse. */
  readonly label: string;
  readonly onClose: () => void;
}

/** The study panel in its compare mode beside the source reader; the study panel fills it. */
export type EnglishReadingContextSlot = (request: EnglishReadingContextRequest) => ReactNode;

export interface HebrewServices {
  readonly corpus: HebrewCorpus;
  readonly lexicon: HebrewLexicon;
  readonly glosses: GlossLoader;
  readonly encyclopediaMatches?: EncyclopediaMatchesSlot;
  readonly englishReadingContext?: EnglishReadingContextSlot;
}

let sharedCorpus: HebrewCorpus | undefined;
let installedReadingContext: EnglishReadingContextSlot | undefined;
let installedEncyclopediaMatches: EncyclopediaMatchesSlot | undefined;

/** Called once at start-up by the reference works; until then dictionary entries show no matches. */
export function installEncyclopediaMatches(slot: EncyclopediaMatchesSlot): void {
  installedEncyclopediaMatches = slot;
}

/** Called once at start-up by the study panel's side; until then the source reader offers no Compare. */
export function installEnglishReadingContext(slot: EnglishReadingContextSlot): void {
  installedReadingContext = slot;
}

/** The run's corpus loader over the packaged content. */
export function hebrewCorpus(): HebrewCorpus {
  sharedCorpus ??= createHebrewCorpus();
  return sharedCorpus;
}

const ServicesContext = createContext<HebrewServices | null>(null);

export function HebrewServicesProvider({ value, children }: { value: HebrewServices; children?: ReactNode }): ReactNode {
  return <ServicesContext.Provider value={value}>{children}</ServicesContext.Provider>;
}

export function useHebrewServices(): HebrewServices {
  return (
    useContext(ServicesContext) ?? {
      corpus: hebrewCorpus(),
      lexicon: hebrewLexicon(),
      glosses: glossLoader(),
      ...(installedReadingContext ? { englishReadingContext: installedReadingContext } : {}),
      ...(installedEncyclopediaMatches ? { encyclopediaMatches: installedEncyclopediaMatches } : {}),
    }
  );
}
