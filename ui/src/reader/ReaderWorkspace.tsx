// The reader workspace: every in-app address but "/library". Draws the page from the workspace
// state; the state and its operations live in useReaderWorkspace.
import { useState, type ReactNode } from "react";
import { useAppContext } from "../shell/appContext";
import { PageFrame } from "../shell/PageFrame";
import { ViewErrorBoundary } from "../shell/ViewErrorBoundary";
import { DOWNLOADS_LINK, policyLinks } from "../shell/websiteLinks";
import { SourceReaderPage } from "../hebrew/SourceReaderPage";
import { Lxx2012ReaderPage } from "../greek/englishSeptuagint/Lxx2012ReaderPage";
import { ResearchView } from "../greek/septuagint/ResearchView";
import { ReaderAlert } from "./ReaderAlert";
import { ReaderToolbar } from "./ReaderToolbar";
import { ReadingView } from "./ReadingView";
import { SelectionPopup } from "./selection/SelectionPopup";
import { chapterAddress, sourcesAddress } from "./readerAddress";
import { SearchView } from "./SearchView";
import { SourcesView } from "./SourcesView";
import { ConnectionCatalog } from "../library/reviewed/ConnectionCatalog";
import { useFocusFlagOnLinks } from "./useFocusFlagOnLinks";
import { useReaderWorkspace, type ReaderWorkspaceState } from "./useReaderWorkspace";
import "./reader.css";

function ViewBody({ reader }: { reader: ReaderWorkspaceState }): ReactNode {
  const { loaded } = reader;
  const view = loaded.view;
  switch (view.kind) {
    case "source-reader":
      // Drawn by the edition's own reading page instead of the workspace.
      return null;
    case "catalog":
      return <ConnectionCatalog />;
    case "research":
      return <ResearchView />;
    case "sources":
      return <SourcesView />;
    case "search":
      return loaded.error ? null : (
        <SearchView editionId={loaded.address.translation} query={loaded.address.q} filter={loaded.address.book} result={loaded.searchResult} />
      );
    case "read":
      return <ReadingView reader={reader} />;
  }
}

export function ReaderWorkspace(): ReactNode {
  const reader = useReaderWorkspace();
  useFocusFlagOnLinks();
  const { offline } = useAppContext();
  // The imprint's image waits for the page's first content, then stays.
  const [contentShown, setContentShown] = useState(false);
  if (!contentShown && !reader.loaded.loading) setContentShown(true);
  const view = reader.loaded.view;
  // The Hebrew, Latin and English Septuagint editions have a reading page of their own, masthead included.
  if (view.kind === "source-reader") {
    return <ViewErrorBoundary>{view.edition === "LXX2012" ? <Lxx2012ReaderPage /> : <SourceReaderPage />}</ViewErrorBoundary>;
  }
  const { loaded, focusMode } = reader;
  const editionId = loaded.edition?.editionId ?? "BSB";
  const first = loaded.plan?.ranges[0]?.start.split(".");
  const currentChapter = chapterAddress(first?.[0] ?? "JHN", Number(first?.[1] ?? 1), editionId);
  const withToolbar = loaded.view.kind !== "catalog" && loaded.view.kind !== "research" && loaded.view.kind !== "source-reader";
  return (
    <PageFrame
      skipLabel="Skip to reading"
      mainId="reading"
      mainLabel="Reading"
      brandHref={currentChapter}
      imprintWaiting={!contentShown}
      navigation={[
        { label: "Read", href: currentChapter, current: loaded.view.kind === "read" },
        { label: "Library", href: "/library" },
        { label: "Sources & Editions", href: sourcesAddress(editionId), current: loaded.view.kind === "sources" },
        DOWNLOADS_LINK,
      ]}
      footerNavigation={{
        label: "Site",
        links: [
          { label: "Library", href: "/library" },
          { label: "Source information", href: sourcesAddress(editionId) },
          ...(offline ? [] : [...policyLinks(offline), DOWNLOADS_LINK]),
        ],
      }}
      chromeHidden={focusMode}
      mainRef={reader.regionRef}
    >
      <div className={focusMode ? "reader focus-mode" : "reader"}>
        {withToolbar && !focusMode && (
          <ViewErrorBoundary>
            <ReaderToolbar reader={reader} />
          </ViewErrorBoundary>
        )}
        <div className="reader-column">
          {reader.storageStatus && (
            <p className="notice storage-notice" role="status">
              {reader.storageStatus}
            </p>
          )}
          {loaded.error && <ReaderAlert message={loaded.error} />}
          <ViewErrorBoundary>
            <ViewBody reader={reader} />
          </ViewErrorBoundary>
        </div>
        {loaded.view.kind === "read" && loaded.edition && (
          <SelectionPopup editionId={loaded.edition.editionId} editionName={loaded.edition.name} onSelect={reader.select} onOpen={reader.openPanel} />
        )}
      </div>
    </PageFrame>
  );
}
