// Beside a Greek source verse: links to the LXX2012 chapters that hold its Greek chapter.
import { useEffect, useState, type ReactNode } from "react";
import { AppLink } from "../../shell/AppLink";
import { lxx2012ChaptersOf, type ChapterLink } from "./greekChapters";
import { lxx2012DisplayName } from "./lxx2012Books";
import { LXX2012_MESSAGES, type Lxx2012BookRow } from "./lxx2012Documents";
import { lxx2012Loader, type Lxx2012Loader } from "./lxx2012Loader";
import { lxx2012Address } from "./lxx2012Location";

type LinksState = { status: "loading" } | { status: "failed" } | { status: "ready"; books: readonly Lxx2012BookRow[]; links: readonly ChapterLink[] };

export function EnglishSeptuagintLinks({ sourceRef, loader = lxx2012Loader() }: { sourceRef: string; loader?: Lxx2012Loader }): ReactNode {
  const [state, setState] = useState<LinksState>({ status: "loading" });
  useEffect(() => {
    let current = true;
    loader.manifest().then(
      (manifest) => current && setState({ status: "ready", books: manifest.books, links: lxx2012ChaptersOf(manifest.books, sourceRef) }),
      () => current && setState({ status: "failed" }),
    );
    return () => {
      current = false;
    };
  }, [loader, sourceRef]);
  if (state.status === "loading") return null;
  if (state.status === "failed") return <p role="status">{LXX2012_MESSAGES.links}</p>;
  if (state.links.length === 0) return null;
  return (
    <section aria-labelledby="english-septuagint-links" className="english-septuagint-links">
      <h3 id="english-septuagint-links">English Septuagint</h3>
      <p>Read the related LXX2012 chapter beside Greek. Source numbering and verse boundaries may differ; this is chapter context, not an exact verse alignment.</p>
      <ul>
        {state.links.map(({ book, chapter }) => (
          <li key={`${book}.${chapter}`}>
            <AppLink href={`${lxx2012Address(book, chapter)}&parallel=1`}>
              {`${lxx2012DisplayName(book, state.books.find((row) => row.code === book)?.name)} ${chapter} · Open English as the main view →`}
            </AppLink>
          </li>
        ))}
      </ul>
    </section>
  );
}
