// The Dodson definition of a Greek word: compact inside a word popover, full inside a word
// detail (with the reference-work matches and the Abbott-Smith section).
import type { ReactNode } from "react";
import { AppLink } from "../shell/AppLink";
import { useAppContext } from "../shell/appContext";
import { AbbottSmithSection } from "./AbbottSmithSection";
import { DODSON_MESSAGES, dodsonMatch, type WordStudyLinkRecord } from "./dodsonLexicon";
import { isSeptuagintToken, type GreekToken } from "./greekToken";
import { WordHeadingMatches } from "./headingMatchesSlot";
import { useGreekLexicons } from "./lexiconContext";
import { useLatestLoad } from "./useLatestLoad";
import "./greek.css";

export const DEFINITION_TEXTS = {
  caption: "Dodson Greek Lexicon (2010)",
  loading: "Loading definition…",
  failed: "Lexicon could not be loaded.",
  none: "No verified Dodson entry is linked to this standard form.",
  range: "Dictionary meaning range; the passage determines the sense.",
  septuagintStudies: "Existing QV Greek word studies discuss this lemma; they are not OT passage commentary.",
} as const;

export interface DefinitionBlockProps {
  token: GreekToken;
  size: "compact" | "full";
  /** The reference works' heading matches for the word (full block only). */
  headingMatches?: ReactNode;
}

function StudyLink({ link }: { link: WordStudyLinkRecord }): ReactNode {
  const { WordStudyLink } = useAppContext();
  if (WordStudyLink) return <WordStudyLink href={link.url}>{link.title}</WordStudyLink>;
  return <AppLink href={link.url}>{`Read Tavelin’s word study: ${link.title} ↗`}</AppLink>;
}

function Definition({ token, size }: Pick<DefinitionBlockProps, "token" | "size">): ReactNode {
  const { dodson } = useGreekLexicons();
  const state = useLatestLoad(dodson.installed ? () => dodson.lookup() : null, "lookup");
  if (!dodson.installed) return <p className="definition-status">{DODSON_MESSAGES.notInstalled}</p>;
  if (state.status === "failed") return <p className="definition-status">{DEFINITION_TEXTS.failed}</p>;
  if (state.status !== "ready") return <p className="definition-status">{DEFINITION_TEXTS.loading}</p>;
  const { definition, links } = dodsonMatch(state.value, token);
  return (
    <>
      <p className="definition-text">{definition ? (size === "compact" ? definition.brief : definition.full) : DEFINITION_TEXTS.none}</p>
      <p className="definition-range">{DEFINITION_TEXTS.range}</p>
      {isSeptuagintToken(token) && links.length > 0 && <p className="definition-note">{DEFINITION_TEXTS.septuagintStudies}</p>}
      {links.length > 0 && (
        <ul className="definition-studies">
          {links.map((link) => (
            <li key={link.url}>
              <StudyLink link={link} />
            </li>
          ))}
        </ul>
      )}
    </>
  );
}

export function DefinitionBlock({ token, size, headingMatches }: DefinitionBlockProps): ReactNode {
  return (
    <div className={`definition-block definition-${size}`}>
      <p className="definition-caption">{DEFINITION_TEXTS.caption}</p>
      <Definition token={token} size={size} />
      {size === "full" && (
        <>
          {headingMatches ?? <WordHeadingMatches token={token} />}
          <AbbottSmithSection key={token.id} lemma={token.lemma} strongs={token.strongs} />
        </>
      )}
    </div>
  );
}
