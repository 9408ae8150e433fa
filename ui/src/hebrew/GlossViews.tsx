// The contextual gloss under a word, its detail, the error alert, the unmatched-verse notice and
// the attribution of the gloss sources.
import type { ReactNode } from "react";
import { AppLink } from "../shell/AppLink";
import { GLOSS_MESSAGES, GLOSS_RELEASE_ID, GLOSS_ROOT, shortGloss, sourceNotation, type GlossRow } from "./contextualGlosses";
import "./hebrew.css";

export const GLOSS_TEXTS = {
  title: "Contextual English · SILHA",
  unavailable: "Gloss unavailable",
  blank: "No source gloss",
  loading: "Loading gloss…",
  detailLabel: "Contextual English gloss",
  unmatchedHelp: "No verified gloss for this written verse. The gloss source can follow a read (qere) form; the written text is retained.",
  blankHelp: "The source leaves this word’s gloss blank. No dictionary meaning is substituted.",
  matchedHelp: "A source reading aid in word-part order. Dictionary meanings and OSHB morphology are separate.",
  notation: "SILHA source notation",
  notationHelp: "Dots are shown as spaces above; brackets and parentheses retain the source notation. A dash marks a blank source part.",
  errorTail: " Hebrew text and OSHB analysis remain available.",
  retry: "Retry contextual glosses",
  unmatchedVerse: "SILHA glosses unavailable for this written verse; reading variants remain in the source notes.",
  attribution: "Contextual gloss sources · SILHA",
} as const;

export function inlineGlossText(row: GlossRow | undefined, loading: boolean): string {
  if (row === undefined) return loading ? GLOSS_TEXTS.loading : GLOSS_TEXTS.unavailable;
  if (row.status === "unmatched") return GLOSS_TEXTS.unavailable;
  if (row.status === "blank") return GLOSS_TEXTS.blank;
  return shortGloss(row.parts);
}

export function InlineGloss({ row, loading }: { row: GlossRow | undefined; loading: boolean }): ReactNode {
  return (
    <span className="inline-gloss" lang="en" dir="ltr" title={GLOSS_TEXTS.title}>
      {inlineGlossText(row, loading)}
    </span>
  );
}

function detailHelp(row: GlossRow | undefined): string {
  if (row?.status === "unmatched") return GLOSS_TEXTS.unmatchedHelp;
  if (row?.status === "blank") return GLOSS_TEXTS.blankHelp;
  return GLOSS_TEXTS.matchedHelp;
}

export function GlossDetail({ row, loading, installed }: { row: GlossRow | undefined; loading: boolean; installed: boolean }): ReactNode {
  return (
    <section className="gloss-detail" aria-label={GLOSS_TEXTS.detailLabel}>
      <h4>{GLOSS_TEXTS.title}</h4>
      {installed ? (
        <>
          <p>
            <InlineGloss row={row} loading={loading} />
          </p>
          <p className="dictionary-help">{detailHelp(row)}</p>
          {row !== undefined && row.parts.length > 0 && (
            <details>
              <summary>{GLOSS_TEXTS.notation}</summary>
              <p lang="en">{sourceNotation(row.parts)}</p>
              <p className="dictionary-help">{GLOSS_TEXTS.notationHelp}</p>
            </details>
          )}
        </>
      ) : (
        <p>{GLOSS_MESSAGES.notInstalled}</p>
      )}
    </section>
  );
}

/** Above the text: the failure with its retry, or the line saying the glosses are not installed. */
export function GlossError({ error, retry, installed }: { error: string; retry: () => void; installed: boolean }): ReactNode {
  if (!installed) return <p className="gloss-not-installed">{GLOSS_MESSAGES.notInstalled}</p>;
  if (error === "") return null;
  return (
    <div role="alert" className="gloss-error">
      <p>{`${error}${GLOSS_TEXTS.errorTail}`}</p>
      <button type="button" onClick={retry}>
        {GLOSS_TEXTS.retry}
      </button>
    </div>
  );
}

/** In word analysis, below a verse any of whose words has no verified gloss. */
export function UnmatchedGlossNotice({ rows, tokenIds }: { rows: ReadonlyMap<string, GlossRow> | undefined; tokenIds: readonly string[] }): ReactNode {
  if (rows === undefined || !tokenIds.some((id) => rows.get(id)?.status === "unmatched")) return null;
  return <p className="dictionary-help">{GLOSS_TEXTS.unmatchedVerse}</p>;
}

export function GlossAttribution({ installed }: { installed: boolean }): ReactNode {
  if (!installed) return <p className="gloss-not-installed">{GLOSS_MESSAGES.notInstalled}</p>;
  const file = (name: string) => `/${GLOSS_ROOT}/${GLOSS_RELEASE_ID}/${name}`;
  return (
    <details className="gloss-attribution" dir="ltr">
      <summary>{GLOSS_TEXTS.attribution}</summary>
      <p>
        <AppLink href="https://github.com/Clear-Bible/macula-hebrew/tree/main/sources/Clear/SILHA">SILHA</AppLink>{" "}
        references are from the SIL Hebrew-English Glosses and Annotations for the Westminster Leningrad Codex of the Hebrew
        Bible, 2020, <AppLink href="https://www.sil.org">SIL International®</AppLink>.
      </p>
      <p>
        MACULA Hebrew Linguistic Datasets, available at{" "}
        <AppLink href="https://github.com/Clear-Bible/macula-hebrew">https://github.com/Clear-Bible/macula-hebrew</AppLink>
        . Orlenta groups source glosses beneath verified written words; dots display as spaces. Source order and reading
        distinctions remain. No English translation-word alignment or endorsement is implied.
      </p>
      <p>
        <a href={file("SILHA-LICENSE.txt")} target="_blank" rel="noopener">
          SILHA license
        </a>
        {" · "}
        <a href={file("MACULA-LICENSE.md")} target="_blank" rel="noopener">
          MACULA component notices
        </a>
        . SILHA has its own terms; it is not licensed under CC BY.
      </p>
    </details>
  );
}
