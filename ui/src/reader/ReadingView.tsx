// The reading view: heading, study tools, selection row and guide, the chapters and the way on.
import { Fragment, useMemo, type ReactNode } from "react";
import { useAppContext } from "../shell/appContext";
import { parseReference } from "../scripture/references";
import { chapterModel, chapterTitle } from "./chapterModel";
import { ChapterView } from "./ChapterView";
import { ReaderGuide } from "./ReaderGuide";
import { AppLink } from "../shell/AppLink";
import { ViewErrorBoundary } from "../shell/ViewErrorBoundary";
import { SelectionRow } from "./SelectionRow";
import { StudyPanel } from "../greek/panel/StudyPanel";
import { StudyTools } from "./StudyTools";
import { RelatedResources } from "../greek/studies/RelatedResources";
import type { ReaderWorkspaceState } from "./useReaderWorkspace";
import { ChapterAudioSection } from "./audio/ChapterAudioSection";
import { verseAnchors } from "./audio/audioVerses";
import { audioKey, useReaderAudio } from "./audio/useReaderAudio";
import { AUDIO_EDITION } from "./audio/continuation";
import { ChapterConnections } from "../library/connections/ChapterConnections";
import { useConnectionsLoad } from "../library/connections/useConnectionsData";

function LoadingPlaceholder({ editionId }: { editionId: string }): ReactNode {
  return (
    <div className="chapter-loading" role="status" aria-label={`Loading ${editionId} Scripture`}>
      <span className="sr-only">{`Loading ${editionId} Scripture`}</span>
      {Array.from({ length: 9 }, (_, index) => (
        <div key={index} className="loading-placeholder loading-line" aria-hidden="true" />
      ))}
    </div>
  );
}

export function ReadingView({ reader }: { reader: ReaderWorkspaceState }): ReactNode {
  const { readingStatus, offline } = useAppContext();
  const { loaded, units, textSize } = reader;
  const audio = useReaderAudio({ counter: loaded.counter, reload: reader.reload, reportWrite: reader.reportWrite });
  const plan = loaded.plan;
  const edition = loaded.edition;
  const models = useMemo(
    () =>
      edition && plan
        ? loaded.chapters.map((chapter, index) =>
            chapterModel({
              chapter,
              index,
              edition: { id: edition.editionId, name: edition.name, language: edition.language },
              selected: plan.selected,
              units,
            }),
          )
        : [],
    [loaded.chapters, edition, plan, units],
  );
  const connections = useConnectionsLoad();
  if (!plan || !edition) return null;
  const audioOffered = !offline && edition.editionId === AUDIO_EDITION;
  const first = parseReference(plan.ranges[0]!.start);

  return (
    <>
      <header className="reading-header">
        <p className="chapter-edition">{edition.name}</p>
        <h1 className="chapter-title">{chapterTitle(first.book.code, first.chapter)}</h1>
      </header>
      <StudyTools
        ranges={plan.ranges}
        editionId={edition.editionId}
        editionName={edition.name}
        editionDescription={edition.description}
        panel={loaded.address.panel}
        focusMode={reader.focusMode}
        textSize={textSize}
        onOpenPanel={(mode) => reader.openPanel(mode)}
        onToggleFocus={reader.toggleFocusMode}
        onTextSize={reader.changeTextSize}
        onShowGuide={reader.showGuide}
      />
      {!reader.focusMode && (
        <>
          <SelectionRow
            ranges={plan.ranges}
            selectionAsked={plan.selectionAsked}
            editionId={edition.editionId}
            copyStatus={reader.copyStatus}
            onApply={reader.applySelection}
            onClear={reader.clearSelection}
            onCopy={reader.copySelection}
          />
          {reader.guideVisible && <ReaderGuide onDismiss={reader.dismissGuide} />}
        </>
      )}
      {loaded.address.panel && (
        <ViewErrorBoundary>
          <StudyPanel ranges={plan.ranges} mode={loaded.address.panel} editionId={edition.editionId} onClose={reader.closePanel} />
        </ViewErrorBoundary>
      )}
      {loaded.loading && <LoadingPlaceholder editionId={edition.editionId} />}
      {models.map((model, index) => {
        const chapter = loaded.chapters[index]!;
        return (
          <Fragment key={model.key}>
            <ChapterView
              model={model}
              editionId={edition.editionId}
              textSize={textSize}
              onOpenUnit={reader.openUnit}
              audio={audioOffered && <ChapterAudioSection chapter={chapter} referenceLabel={model.title} selected={plan.selected} audio={audio} />}
              heardAnchors={verseAnchors(chapter, audio.heardVerse(audioKey(chapter.book, chapter.chapter)))}
            />
            <ChapterConnections book={chapter.book} chapter={chapter.chapter} editionId={edition.editionId} load={connections} />
          </Fragment>
        );
      })}
      {!loaded.loading && !loaded.error && (
        <>
          <RelatedResources ranges={plan.ranges} />
          <nav className="chapter-steps" aria-label="Chapters">
            {reader.steps.previous ? <AppLink href={reader.steps.previous}>← Previous chapter</AppLink> : <span />}
            {reader.steps.next ? <AppLink href={reader.steps.next}>Next chapter →</AppLink> : <span />}
          </nav>
          <p className="reading-status">{readingStatus}</p>
        </>
      )}
    </>
  );
}
