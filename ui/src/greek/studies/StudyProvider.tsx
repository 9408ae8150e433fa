// The study provider: reads both packaged study indexes once, keeps the article list and the one
// article dialog, and gives the views their study links and the Sources sentence.
import { useCallback, useEffect, useMemo, useState, type ReactNode } from "react";
import { AppContextProvider, useAppContext } from "../../shell/appContext";
import { ArticleDialog } from "./ArticleDialog";
import { replaceCollection, type StudyArticle } from "./studyArticles";
import { loadStudyIndex } from "./studyLoader";
import { installedStudyReleases, type StudyRelease } from "./studyReleases";
import { unavailableAlert, wordStudyDescription, STUDY_TEXTS } from "./studyTexts";
import { WordStudiesContext, type OpenStudyOptions, type WordStudies } from "./wordStudiesContext";
import { WordStudyLink } from "./WordStudyLink";
import "./studies.css";

export interface OpenArticle {
  readonly article: StudyArticle;
  readonly backStack: readonly StudyArticle[];
  readonly returnLabel: string;
  readonly refocus: Element | null;
}

const INSTALLED_RELEASES = installedStudyReleases();

export function StudyProvider({ children, releases = INSTALLED_RELEASES }: { children?: ReactNode; releases?: readonly StudyRelease[] }): ReactNode {
  const app = useAppContext();
  const [articles, setArticles] = useState<readonly StudyArticle[]>([]);
  const [pending, setPending] = useState(releases.length);
  const [unavailable, setUnavailable] = useState(false);
  const [opened, setOpened] = useState<OpenArticle | null>(null);

  useEffect(() => {
    let live = true;
    for (const release of releases) {
      loadStudyIndex(release).then(
        (loaded) => live && setArticles((list) => replaceCollection(list, release.releaseId, loaded)),
        () => live && setUnavailable(true),
      ).finally(() => live && setPending((count) => count - 1));
    }
    return () => {
      live = false;
      setPending(releases.length);
    };
  }, [releases]);

  const open = useCallback((article: StudyArticle, options: OpenStudyOptions = {}) => {
    setOpened({ article, backStack: [], returnLabel: options.returnLabel ?? STUDY_TEXTS.defaultReturn, refocus: options.refocus ?? null });
  }, []);

  const studies: WordStudies = useMemo(() => ({ articles, loading: pending > 0, unavailable, offline: app.offline, open }), [articles, pending, unavailable, app.offline, open]);
  const greekCount = releases.find((release) => release.language === "Greek")?.count ?? null;
  const appValue = useMemo(() => ({ ...app, WordStudyLink, wordStudyDescription: wordStudyDescription(greekCount, app.offline) }), [app, greekCount]);

  return (
    <WordStudiesContext.Provider value={studies}>
      <AppContextProvider value={appValue}>
        {unavailable && (
          <p className="study-collection-alert" role="alert">
            {unavailableAlert(app.offline)}
          </p>
        )}
        {children}
        {opened && <ArticleDialog opened={opened} articles={articles} offline={app.offline} onChange={setOpened} />}
      </AppContextProvider>
    </WordStudiesContext.Provider>
  );
}
