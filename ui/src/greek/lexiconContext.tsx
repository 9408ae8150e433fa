// The lexicon loaders the definition blocks read: the run's shared loaders, replaceable for a
// test page or a test.
import { createContext, useContext, type ReactNode } from "react";
import { abbottSmithLexicon, type AbbottSmithLexicon } from "./abbottSmithLexicon";
import { dodsonLoader, type DodsonLoader } from "./dodsonLexicon";

export interface GreekLexicons {
  readonly dodson: DodsonLoader;
  readonly abbottSmith: AbbottSmithLexicon;
}

const LexiconContext = createContext<GreekLexicons | null>(null);

export function GreekLexiconProvider({ value, children }: { value: GreekLexicons; children?: ReactNode }): ReactNode {
  return <LexiconContext.Provider value={value}>{children}</LexiconContext.Provider>;
}

export function useGreekLexicons(): GreekLexicons {
  return useContext(LexiconContext) ?? { dodson: dodsonLoader(), abbottSmith: abbottSmithLexicon() };
}
