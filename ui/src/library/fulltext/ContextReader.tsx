// The context reader: one resource of the search release in full, the matching block focused,
// centred and highlighted. Its loads belong to this opening and are cancelled when it changes.
import { useEffect, useRef, useState, type ReactNode, type RefObject } from "react";
import { outsideLinkAttributes } from "../../shell/linkAttributes";
import { imageAsAltText, Markdown, usualLinkReplacement } from "../../shell/Markdown";
import { PUBLISHER_WEBSITE } from "../../shell/publisher";
import type { LibraryNavigate } from "../embeddedViews";
import { isPlainClick } from "../libraryLinks";
import type { FulltextParams } from "./fulltextAddress";
import { highlightRanges, type TextRange } from "./highlightRanges";
import { HighlightedText } from "./HighlightedText";
import { parseQuery } from "./queryParser";
import { rehypeHighlight } from "./rehypeHighlight";
import { loadResourceContext, type ResourceContext } from "./resourceContext";
import { searchCollectionLabel } from "./searchCollections";
import type { ExcerptBlock, SearchDocument } from "./searchTypes";

type ReaderState = { kind: "loading" } | { kind: "failed"; message: string } | { kind: "shown"; context: ResourceContext };

const PublisherLink = usualLinkReplacement({ sourceUrl: `${PUBLISHER_WEBSITE}/` });
const NO_RANGES: readonly TextRange[] = [];

export interface ContextReaderProps {
  params: FulltextParams;
  /** The results address the reader returns to. */
  backAddress: string;
  navigate: LibraryNavigate;
}

export function ContextReader({ params, backAddress, navigate }: ContextReaderProps): ReactNode {
  const [state, setState] = useState<ReaderState>({ kind: "loading" });
  const matchBlock = useRef<HTMLDivElement | null>(null);
  const { resource, match, q } = params;
  const parsed = parseQuery(q);

  useEffect(() => {
    const controller = new AbortController();
    setState({ kind: "loading" });
    loadResourceContext(resource, match, controller.signal).then(
      (context) => setState({ kind: "shown", context }),
      (error: unknown) => {
        if (controller.signal.aborted) return;
        setState({ kind: "failed", message: error instanceof Error ? error.message : String(error) });
      },
    );
    return () => controller.abort();
  }, [resource, match]);

  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (event.key !== "Escape" || event.defaultPrevented) return;
      event.preventDefault();
      navigate(backAddress);
    };
    document.addEventListener("keydown", onKey);
    return () => document.removeEventListener("keydown", onKey);
  }, [navigate, backAddress]);

  useEffect(() => {
    if (state.kind !== "shown") return;
    const element = matchBlock.current;
    element?.focus({ preventScroll: true });
    element?.scrollIntoView({ block: "center" });
  }, [state]);

  const back = (
    <button type="button" className="fulltext-back" onClick={() => navigate(backAddress)}>
      ← Back to search results
    </button>
  );
  return (
    <article className="fulltext-context">
      {back}
      {!parsed.ok && (
        <p role="alert" className="fulltext-alert">
          {parsed.error}
        </p>
      )}
      {state.kind === "loading" && <p role="status">Loading resource context…</p>}
      {state.kind === "failed" && (
        <p role="alert" className="fulltext-alert">
          {state.message}
        </p>
      )}
      {state.kind === "shown" && <ResourceText context={state.context} query={q} matchBlock={matchBlock} navigate={navigate} />}
      {back}
    </article>
  );
}

function SourceLink({ doc, navigate }: { doc: SearchDocument; navigate: LibraryNavigate }): ReactNode {
  if (/^https:\/\//i.test(doc.sourceUrl)) {
    return (
      <a href={doc.sourceUrl} {...outsideLinkAttributes(doc.sourceUrl)}>
        Open author’s website →
      </a>
    );
  }
  // Only an address of the program itself opens in the standard viewer.
  if (!/^\/(?!\/)/.test(doc.sourceUrl)) return null;
  return (
    <a
      href={doc.sourceUrl}
      onClick={(event) => {
        if (!isPlainClick(event)) return;
        event.preventDefault();
        navigate(doc.sourceUrl);
      }}
    >
      Open standard resource viewer →
    </a>
  );
}

interface ResourceTextProps {
  context: ResourceContext;
  query: string;
  matchBlock: RefObject<HTMLDivElement | null>;
  navigate: LibraryNavigate;
}

function ResourceText({ context, query, matchBlock, navigate }: ResourceTextProps): ReactNode {
  const { doc, blocks, match } = context;
  const block = (entry: ExcerptBlock, number: number) => {
    const matching = number === match;
    const ranges = matching ? highlightRanges(number === 0 ? doc.title : entry.text, query) : NO_RANGES;
    let content: ReactNode;
    if (number === 0) {
      content = (
        <h2>
          <HighlightedText text={doc.title} ranges={ranges} />
        </h2>
      );
    } else if (entry.markdown !== undefined) {
      content = (
        <Markdown
          text={entry.markdown}
          footnotePrefix={`block-${number}-`}
          renderLink={PublisherLink}
          renderImage={imageAsAltText}
          rehypePlugins={matching ? [rehypeHighlight(query)] : []}
        />
      );
    } else {
      content = (
        <p dir="ltr">
          <HighlightedText text={entry.text} ranges={ranges} />
        </p>
      );
    }
    return (
      <div
        key={number}
        className={matching ? "fulltext-block fulltext-block-match" : "fulltext-block"}
        data-context-block={number}
        ref={matching ? matchBlock : undefined}
        tabIndex={matching ? -1 : undefined}
      >
        {content}
      </div>
    );
  };
  return (
    <>
      <header className="fulltext-context-header">
        <p className="fulltext-hit-source">{searchCollectionLabel(doc.collection)}</p>
        <h1>{doc.title}</h1>
        <p>By {doc.author}</p>
        <p className="fulltext-notice">{doc.notice}</p>
        <p>
          <SourceLink doc={doc} navigate={navigate} />
        </p>
      </header>
      <div className="fulltext-context-blocks">{blocks.map(block)}</div>
      <p className="fulltext-release">
        Source release: {doc.release}. Search formatting is derived from the published resource; source wording is preserved.
      </p>
    </>
  );
}
