// @vitest-environment jsdom
import { cleanup, render, screen } from "@testing-library/react";
import { afterEach, expect, test } from "vitest";
import { memoryStore } from "../content/testStore";
import { AppContextProvider, createAppContext } from "../shell/appContext";
import { createAbbottSmithLexicon } from "./abbottSmithLexicon";
import { DefinitionBlock } from "./DefinitionBlock";
import { createDodsonLoader } from "./dodsonLexicon";
import { analysisSegment } from "./fixtures/analysisFixtures";
import { DODSON, dodsonLookup, lexicalFiles, lexiconProfile } from "./fixtures/lexiconFixtures";
import { installHeadingMatches } from "./headingMatchesSlot";
import { GreekLexiconProvider } from "./lexiconContext";

afterEach(cleanup);

test("the full definition block asks the installed heading matches for lemma, gloss and the Dodson brief", async () => {
  installHeadingMatches((terms) => <p>{`matches for ${terms.join(" | ")}`}</p>);
  const store = memoryStore(lexicalFiles(DODSON, { "lookup.json": dodsonLookup() }));
  const profile = lexiconProfile(0);
  const value = { dodson: createDodsonLoader({ fetch: store.fetch, profile }), abbottSmith: createAbbottSmithLexicon({ fetch: store.fetch, profile }) };
  const token = { ...analysisSegment("JHN.1.1").tokens[4]!, lemma: "λόγος", strongs: "3056", gloss: "Word" };
  const wrapper = ({ children }: { children?: React.ReactNode }) => (
    <AppContextProvider value={createAppContext(true)}>
      <GreekLexiconProvider value={value}>{children}</GreekLexiconProvider>
    </AppContextProvider>
  );
  const { rerender } = render(<DefinitionBlock token={token} size="full" />, { wrapper });
  expect(await screen.findByText("matches for λόγος | Word | a word, speech")).toBeTruthy();
  rerender(<DefinitionBlock token={token} size="compact" />);
  expect(screen.queryByText(/^matches for/)).toBeNull();
});
