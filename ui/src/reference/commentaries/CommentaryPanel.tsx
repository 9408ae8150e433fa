// The study panel's commentary mode: the commentary on the selected verses' chapters, by work.
import { useState, type ReactNode } from "react";
import type { ReferenceRange } from "../../scripture/references";
import { AppLink } from "../../shell/AppLink";
import type { ReadingServices } from "../annotations/readingServices";
import { CommentaryAbout } from "./CommentaryAbout";
import { loadCommentaryChapter, type CommentaryChapter, type CommentaryLoadOptions } from "./commentaryFiles";
import { CommentaryProse } from "./CommentaryProse";
import { commentaryAddress } from "./commentaryRoute";
import { sectionHeading, sectionsForVerses } from "./commentaryRules";
import { COMMENTARY_TEXTS } from "./commentaryTexts";
import { RelatedSections } from "./RelatedSections";
import { useCancellableLoad } from "../useCancellableLoad";
import { COMMENTARY_WORKS, type CommentaryWork } from "./commentaryWorks";
import { chapterKey, chaptersOfRanges, type PassageChapter } from "./passageChapters";
import "./commentaries.css";

export const PANEL_CHAPTER_LIMIT = 10;

export interface CommentaryPanelProps {
  readonly ranges: readonly ReferenceRange[];
  readonly onLoaded?: () => void;
  /** Where files come from (tests); the packaged content otherwise. */
  readonly load?: Omit<CommentaryLoadOptions, "signal">;
  readonly services?: ReadingServices;
}

function WorkHeading({ work }: { work: CommentaryWork }): ReactNode {
  return (
    <div className="commentary-work">
      <p className="commentary-eyebrow">{COMMENTARY_TEXTS.panelLine(work.author)}</p>
      <h3>{work.title}</h3>
      <CommentaryAbout work={work} />
    </div>
  );
}

function KdChapter({ chapter, services }: { chapter: CommentaryChapter; services?: ReadingServices | undefined }): ReactNode {
  return (
    <>
      <p className="notice">{COMMENTARY_TEXTS.chapterContext}</p>
      <p>
        <AppLink href={commentaryAddress({ book: chapter.book, chapter: chapter.chapter })}>{COMMENTARY_TEXTS.openInLibrary}</AppLink>
      </p>
      <RelatedSections chapter={chapter} />
      <CommentaryProse chapter={chapter} {...(services ? { services } : {})} />
    </>
  );
}

function LenskiChapter({ chapter, verses, services }: { chapter: CommentaryChapter; verses: readonly number[]; services?: ReadingServices | undefined }): ReactNode {
  const [whole, setWhole] = useState(false);
  const unmapped = verses.filter((verse) => chapter.unmappedVerses.includes(verse));
  const prose = services ? { services } : {};
  return (
    <>
      {unmapped.length > 0 && <p className="notice">{COMMENTARY_TEXTS.unmapped(unmapped)}</p>}
      <p className="commentary-controls">
        <button type="button" aria-pressed={whole} onClick={() => setWhole((on) => !on)}>
          {whole ? COMMENTARY_TEXTS.showSelected : COMMENTARY_TEXTS.readChapter}
        </button>
        <AppLink href={commentaryAddress({ book: chapter.book, chapter: chapter.chapter })}>{COMMENTARY_TEXTS.openInLibrary}</AppLink>
        {chapter.introEnd > 0 && <AppLink href={commentaryAddress({ book: chapter.book, chapter: 1, page: "intro" })}>{COMMENTARY_TEXTS.bookIntroduction}</AppLink>}
      </p>
      {whole ? (
        <CommentaryProse chapter={chapter} from={chapter.introEnd} {...prose} />
      ) : (
        sectionsForVerses(chapter, verses).map((section) => (
          <section key={section.paragraph} className="commentary-section">
            <h5>{sectionHeading(chapter.name, chapter.chapter, section)}</h5>
            {section.mappingNote !== undefined && <p className="notice">{section.mappingNote}</p>}
            <CommentaryProse chapter={chapter} from={section.paragraph} to={section.toParagraph} {...prose} />
          </section>
        ))
      )}
    </>
  );
}

function PanelChapters({ chapters, selection, services }: { chapters: readonly CommentaryChapter[]; selection: readonly PassageChapter[]; services?: ReadingServices | undefined }): ReactNode {
  const first = chapters[0]?.work ?? COMMENTARY_WORKS.lenski;
  return (
    <>
      <WorkHeading work={first} />
      {chapters.length === 0 && (
        <p>
          {COMMENTARY_TEXTS.panelEmpty}
          <AppLink href={commentaryAddress()}>{COMMENTARY_TEXTS.panelBrowse}</AppLink>
        </p>
      )}
      {chapters.map((chapter, index) => (
        <section key={chapterKey(chapter)} className="commentary-chapter">
          {chapter.work.id !== first.id && <WorkHeading work={chapter.work} />}
          <h4>{`${chapter.name} ${chapter.chapter}`}</h4>
          {chapter.work.id === "kd" ? (
            <KdChapter chapter={chapter} services={services} />
          ) : (
            <LenskiChapter chapter={chapter} verses={selection[index]?.verses ?? []} services={services} />
          )}
        </section>
      ))}
    </>
  );
}

export function CommentaryPanel({ ranges, onLoaded, load = {}, services }: CommentaryPanelProps): ReactNode {
  const selection = chaptersOfRanges(ranges, true);
  const key = selection.map(chapterKey).join(";");
  const tooMany = selection.length > PANEL_CHAPTER_LIMIT;
  const current = useCancellableLoad(
    key,
    tooMany ? null : (signal) => Promise.all(selection.map(({ book, chapter }) => loadCommentaryChapter(book, chapter, { ...load, signal }))),
    () => onLoaded?.(),
  );

  if (tooMany) {
    return (
      <p role="alert" className="study-alert">
        {COMMENTARY_TEXTS.panelLimit}
      </p>
    );
  }
  switch (current.status) {
    case "loading":
      return <p role="status">{COMMENTARY_TEXTS.loading}</p>;
    case "failed":
      return (
        <p role="alert" className="study-alert">
          {current.message}
        </p>
      );
    case "ready":
      return (
        <div className="commentary-panel">
          <PanelChapters chapters={current.value} selection={selection} services={services} />
        </div>
      );
  }
}
