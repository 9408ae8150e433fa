// The Abbott-Smith section of a full definition: closed at first, nothing loaded until opened;
// reloads when the headword or Strong's field changes; each new word starts closed (keyed).
import { useState, type ReactNode } from "react";
import { MixedDirectionText } from "../shell/MixedDirectionText";
import { AppLink } from "../shell/AppLink";
import { ABBOTT_SMITH_MESSAGES, ABBOTT_SMITH_RELEASE_ID, type AbbottSmithEntry } from "./abbottSmithLexicon";
import { paragraphLook } from "./abbottSmithParagraphs";
import { useGreekLexicons } from "./lexiconContext";
import { useLatestLoad } from "./useLatestLoad";

export const ABBOTT_SMITH_TEXTS = {
  title: "Abbott-Smith · Greek Lexicon (1922)",
  retry: "Retry Abbott-Smith",
  loading: "Loading Abbott-Smith…",
  noIdentifier: "No Strong’s identifier is supplied for this entry.",
  byHeadword: " Linked by exact headword.",
  projectLink: "Abbott-Smith transcription project",
  projectUrl: "https://github.com/translatable-exegetical-tools/Abbott-Smith",
  rights: " · Public-domain text and markup. ",
  notice: "Source and coverage",
} as const;

export interface AbbottSmithSectionProps {
  lemma: string;
  /** The token's raw Strong's field; the library's lemma page gives none. */
  strongs?: string | null;
}

function EntryView({ entry, byHeadword }: { entry: AbbottSmithEntry; byHeadword: boolean }): ReactNode {
  const headword = entry.headwords[0] ?? "";
  return (
    <section className="abbott-smith-entry" aria-label={`Abbott-Smith entry ${headword}`}>
      <h4 lang="grc">{headword}</h4>
      <p className="abbott-smith-identifiers">
        {entry.strongs.length > 0 ? `Source Strong’s identifiers: ${entry.strongs.join(", ")}.` : ABBOTT_SMITH_TEXTS.noIdentifier}
        {byHeadword && ABBOTT_SMITH_TEXTS.byHeadword}
      </p>
      {entry.paragraphs.map((paragraph, index) => (
        <p key={index} className={`abbott-smith-${paragraphLook(paragraph)}`}>
          <MixedDirectionText text={paragraph} />
        </p>
      ))}
      {entry.historicalNtCounts.length > 0 && (
        <p className="abbott-smith-counts">
          {`Abbott-Smith’s historical NT frequency note: ${entry.historicalNtCounts.join(", ")}. This is separate from the app’s indexed occurrence counts.`}
        </p>
      )}
    </section>
  );
}

function Entries({ entries, hasField }: { entries: readonly AbbottSmithEntry[]; hasField: boolean }): ReactNode {
  if (entries.length === 0) {
    return (
      <p>{`No Abbott-Smith entry matches this exact headword${hasField ? " and source number" : ""}. Spelling and accent differences are not guessed.`}</p>
    );
  }
  return (
    <>
      {entries.length >= 2 && <p>{`${entries.length} source entries match this headword. Each is retained separately.`}</p>}
      {entries.map((entry) => (
        <EntryView key={entry.id} entry={entry} byHeadword={!hasField} />
      ))}
    </>
  );
}

function Citation(): ReactNode {
  return (
    <p className="abbott-smith-citation">
      G. Abbott-Smith, <cite>A Manual Greek Lexicon of the New Testament</cite>, first edition (1922). Historical definitions describe a
      meaning range; they do not select the sense of a word in this passage. Source abbreviations, citations and numbering are
      retained. <AppLink href={ABBOTT_SMITH_TEXTS.projectUrl}>{ABBOTT_SMITH_TEXTS.projectLink}</AppLink>
      {ABBOTT_SMITH_TEXTS.rights}
      <a href={`/lexical/${ABBOTT_SMITH_RELEASE_ID}/NOTICE.txt`} target="_blank" rel="noopener">
        {ABBOTT_SMITH_TEXTS.notice}
      </a>
    </p>
  );
}

function Content({ lemma, strongs }: AbbottSmithSectionProps): ReactNode {
  const { abbottSmith } = useGreekLexicons();
  const [attempt, setAttempt] = useState(0);
  const field = strongs ? strongs : null;
  const state = useLatestLoad(abbottSmith.installed ? () => abbottSmith.entries(lemma, field) : null, `${lemma}\u0000${field ?? ""}\u0000${attempt}`);
  if (!abbottSmith.installed) return <p>{ABBOTT_SMITH_MESSAGES.notInstalled}</p>;
  if (state.status === "failed") {
    return (
      <div role="alert" className="abbott-smith-alert">
        <p>{state.message}</p>
        <button type="button" onClick={() => setAttempt((n) => n + 1)}>
          {ABBOTT_SMITH_TEXTS.retry}
        </button>
      </div>
    );
  }
  if (state.status !== "ready") return <p>{ABBOTT_SMITH_TEXTS.loading}</p>;
  return <Entries entries={state.value} hasField={field !== null} />;
}

export function AbbottSmithSection({ lemma, strongs = null }: AbbottSmithSectionProps): ReactNode {
  const [open, setOpen] = useState(false);
  return (
    <details className="abbott-smith" open={open} onToggle={(event) => setOpen(event.currentTarget.open)}>
      <summary>{ABBOTT_SMITH_TEXTS.title}</summary>
      {open && <Content lemma={lemma} strongs={strongs} />}
      <Citation />
    </details>
  );
}
