// "About this commentary": the work's source, its nature and the link to its release record.
import type { ReactNode } from "react";
import { AppLink } from "../../shell/AppLink";
import { COMMENTARY_TEXTS } from "./commentaryTexts";
import type { CommentaryWork } from "./commentaryWorks";

function AboutText({ work }: { work: CommentaryWork }): ReactNode {
  if (work.id === "kd") {
    return (
      <>
        <p>
          C. F. Keil and F. Delitzsch, <cite>Commentary on the Old Testament</cite> (Edinburgh: T. &amp; T. Clark, 1864–1891). Public domain.
        </p>
        <p>
          Historical commentary, distinct from the selected Bible edition and Calvenor commentary. The supplied text retains Hebrew verse numbering and
          supplied chapter groupings, which sometimes span several chapters. Precise verse alignment is not established. Chapter 1 includes introductory
          material.
        </p>
      </>
    );
  }
  return (
    <>
      <p>
        R. C. H. Lenski, <cite>The Interpretation of the New Testament</cite>, Wartburg Press / Augsburg (1932–1946). Historical Lutheran commentary.
        Scripture quotations and translations within this work are Lenski’s source text, not the selected Bible edition or Calvenor commentary.
      </p>
      <p>
        The supplied transcription preserves its wording and Greek text. Original typesetting and page references are not available. Passage links follow
        source verse labels and checked mapping exceptions; where a label is unavailable, read the chapter context.
      </p>
    </>
  );
}

export function CommentaryAbout({ work }: { work: CommentaryWork }): ReactNode {
  return (
    <details className="commentary-about">
      <summary>{COMMENTARY_TEXTS.about}</summary>
      <AboutText work={work} />
      <p>
        <AppLink href={`${work.basePath}/manifest.json`}>{COMMENTARY_TEXTS.sourceRecord}</AppLink>
      </p>
    </details>
  );
}
