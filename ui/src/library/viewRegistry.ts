// The one registry of library views: whether the packaged content holds each view's data, and the
// view itself once it is built. A view without a component is a seam for a later collection.
import type { ComponentType } from "react";
import { HebrewCollectionView } from "../hebrew/explorer/HebrewCollectionView";
import { hasFile, hasRelease, type ReleaseProfile } from "../content/releaseProfile";
import { EncyclopediaBrowser } from "../reference/encyclopedias/EncyclopediaBrowser";
import { LemmaPage } from "../greek/studies/library/LemmaPage";
import { LexiconList } from "../greek/studies/library/LexiconList";
import { WordStudyList } from "../greek/studies/library/WordStudyList";
import { WordStudyPage } from "../greek/studies/library/WordStudyPage";
import { UNITS_PATH } from "../greek/comparisons/reviewedUnits";
import { CommentaryLibraryView } from "../reference/commentaries/CommentaryLibraryView";
import type { EmbeddedViewProps, RegisteredViewId } from "./embeddedViews";
import { FulltextView } from "./fulltext/FulltextView";
import { ComparisonsView } from "./comparisons/ComparisonsView";
import { LectionaryView } from "./lectionary/LectionaryView";
import { PARALLELS_RELEASE_ID } from "./parallels/parallelsIndex";
import { PacketsView } from "./packets/PacketsView";
import { ParallelsView } from "./parallels/ParallelsView";
import { ConnectionCatalog } from "./reviewed/ConnectionCatalog";
import { ResearchView } from "../greek/septuagint/ResearchView";
import { RESEARCH_RELEASE_ID } from "../greek/septuagint/septuagintRelease";
import type { LibraryIndex } from "./libraryIndex";

export interface ViewRegistration<P> {
  /** Whether the packaged content holds what the view reads. */
  installed(profile: ReleaseProfile, index: LibraryIndex): boolean;
  /** Drawn from scratch whenever the query string changes. */
  rebuildOnQueryChange?: boolean;
  /** Absent until the view is built; its panel then says so. */
  Component?: ComponentType<P>;
}

export type ViewRegistry = { [K in RegisteredViewId]: ViewRegistration<EmbeddedViewProps[K]> };

const always = (): boolean => true;
const release = (root: string, id: string) => (profile: ReleaseProfile) => hasRelease(root, id, profile);
const studiesInstalled = (profile: ReleaseProfile, index: LibraryIndex) => hasRelease("qv", index.articleReleaseId, profile);
const lemmasInstalled = (profile: ReleaseProfile, index: LibraryIndex) =>
  hasRelease("analysis", index.analysisReleaseId, profile);

export const VIEW_REGISTRY: ViewRegistry = {
  comparisons: { installed: (profile) => hasFile(UNITS_PATH.slice(1), profile), Component: ComparisonsView },
  articles: { installed: studiesInstalled, Component: WordStudyList },
  lexicon: { installed: lemmasInstalled, Component: LexiconList },
  hebrew: { installed: release("corpus", "original-languages-2026-10-09-v1"), rebuildOnQueryChange: true, Component: HebrewCollectionView },
  research: { installed: release("analysis", RESEARCH_RELEASE_ID), rebuildOnQueryChange: true, Component: ResearchView },
  connections: { installed: release("connections", "bsb-testament-connections-2026-10-07-v1"), Component: ConnectionCatalog },
  parallels: { installed: release("gospel-parallels", PARALLELS_RELEASE_ID), Component: ParallelsView },
  commentaries: {
    installed: (profile) =>
      hasRelease("commentaries", "kd-2026-10-08-v1", profile) || hasRelease("commentaries", "lenski-2026-10-08-v1", profile),
    rebuildOnQueryChange: true,
    Component: CommentaryLibraryView,
  },
  // The calendars are compiled into the interface; packets are assembled from what is installed.
  lectionary: { installed: always, Component: LectionaryView },
  encyclopedias: { installed: release("library/encyclopedias", "encyclopedias-2026-10-16-v2"), Component: EncyclopediaBrowser },
  packets: { installed: always, Component: PacketsView },
  fulltext: { installed: release("library/search", "library-search-2026-11-08-v11"), Component: FulltextView },
  studyPage: { installed: studiesInstalled, Component: WordStudyPage },
  lemmaPage: { installed: lemmasInstalled, Component: LemmaPage },
};
