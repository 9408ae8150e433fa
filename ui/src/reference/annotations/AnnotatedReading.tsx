// The annotated source reading: a source's paragraphs with their headings, contents list,
// citation links with previews, see-links and abbreviations. Without its annotations the
// text is still shown, plain, under a notice.
import { Fragment, useEffect, useMemo, useRef, useState, type ReactNode } from "react";
import { AppLink } from "../../shell/AppLink";
import { MixedDirectionText } from "../../shell/MixedDirectionText";
import { loadAbbreviations, loadAnnotations, type AnnotationBlock, type AnnotationFile, type Citation, type SeeLink } from "./annotationFile";
import { CitationLink } from "./CitationLink";
import { plainEntryAddress } from "../encyclopedias/encyclopediaAddress";
import { citationAddress, unverifiedCitationTitle } from "./citationPreview";
import { readingServices, type ReadingServices } from "./readingServices";
import { abbreviationPieces, contentsBlocks, runInParts, verseMarker, walkParagraph } from "./readingRules";
import "./annotatedReading.css";

export const READING_TEXTS = {
  contents: "On this page",
  contentsLabel: "Article contents",
  preserved: "The preserved text remains readable.",
  translation: "Lenski’s translation",
  byline: "By ",
} as const;

export interface AnnotatedReadingProps {
  readonly paragraphs: readonly string[];
  /** Path of the annotation file below the reference release, e.g. "articles/isbe/v1-aaron.json". */
  readonly annotationPath: string;
  /** The digest of the source text the annotations must have been made for. */
  readonly sourceSha256: string;
  readonly from?: number;
  readonly to?: number;
  /** Element ids are "<idPrefix>-p-<paragraph>". */
  readonly idPrefix?: string;
  /** Receives the annotations once they have loaded for this path and digest. */
  readonly onAnnotations?: (annotations: AnnotationFile) => void;
  /** A paragraph scrolled to the centre once the annotations have settled, in place of the address's fragment. */
  readonly scrollParagraph?: number | null;
  readonly services?: ReadingServices;
}

type AnnotationState =
  | { readonly key: string; readonly status: "loading" }
  | { readonly key: string; readonly status: "ready"; readonly file: AnnotationFile }
  | { readonly key: string; readonly status: "failed"; readonly message: string };

interface Extras {
  readonly key: string;
  readonly abbreviations: ReadonlyMap<string, string> | null;
  readonly translations: ReadonlySet<number>;
}

const isAbort = (error: unknown, signal: AbortSignal): boolean => signal.aborted || (error instanceof DOMException && error.name === "AbortError");

/** The annotations and the optional tables of the current path and digest; older loads are dropped. */
function useAnnotationState(path: string, digest: string, services: ReadingServices) {
  const key = `${path}\u0000${digest}`;
  const [state, setState] = useState<AnnotationState>({ key, status: "loading" });
  const [extras, setExtras] = useState<Extras>({ key, abbreviations: null, translations: new Set() });

  useEffect(() => {
    const controller = new AbortController();
    const { signal } = controller;
    setState({ key, status: "loading" });
    setExtras({ key, abbreviations: null, translations: new Set() });
    loadAnnotations(services.release, path, digest, signal).then(
      (file) => setState({ key, status: "ready", file }),
      (error: unknown) => {
        if (!isAbort(error, signal)) setState({ key, status: "failed", message: error instanceof Error ? error.message : String(error) });
      },
    );
    if (path.startsWith("articles/isbe/")) {
      // Without the table the text simply carries no abbreviation marks.
      loadAbbreviations(services.release, signal).then(
        (abbreviations) => setExtras((extras) => (extras.key === key ? { ...extras, abbreviations } : extras)),
        () => undefined,
      );
    }
    const lenski = /^lenski\/([^/]+\.json)$/.exec(path);
    if (lenski) {
      // Labels fail silently: the chapter is then read without them.
      services.translationLabels(lenski[1]!, digest, signal).then(
        (indices) => setExtras((extras) => (extras.key === key ? { ...extras, translations: new Set(indices) } : extras)),
        () => undefined,
      );
    }
    return () => controller.abort();
  }, [key, path, digest, services]);

  const current: AnnotationState = state.key === key ? state : { key, status: "loading" };
  const currentExtras: Extras = extras.key === key ? extras : { key, abbreviations: null, translations: new Set() };
  return { state: current, extras: currentExtras };
}

interface ParagraphAnnotations {
  readonly citations: ReadonlyMap<number, Citation[]>;
  readonly see: ReadonlyMap<number, SeeLink[]>;
  readonly blocks: ReadonlyMap<number, AnnotationBlock>;
  readonly joins: ReadonlySet<number>;
}

function byParagraph<T extends { paragraph: number }>(items: readonly T[]): Map<number, T[]> {
  const map = new Map<number, T[]>();
  for (const item of items) {
    const list = map.get(item.paragraph);
    if (list) list.push(item);
    else map.set(item.paragraph, [item]);
  }
  return map;
}

function indexAnnotations(file: AnnotationFile): ParagraphAnnotations {
  return {
    citations: byParagraph(file.citations),
    see: byParagraph(file.see),
    blocks: new Map(file.blocks.map((block) => [block.paragraph, block])),
    joins: new Set(file.joins),
  };
}

interface TextContext {
  readonly annotations: ParagraphAnnotations;
  readonly abbreviations: ReadonlyMap<string, string> | null;
  readonly verseText: (reference: string) => Promise<string>;
}

function PlainText({ text, abbreviations }: { text: string; abbreviations: ReadonlyMap<string, string> | null }): ReactNode {
  return abbreviationPieces(text, abbreviations).map((piece, index) =>
    piece.expansion === undefined ? (
      <MixedDirectionText key={index} text={piece.text} />
    ) : (
      <abbr key={index} title={piece.expansion}>
        {piece.text}
      </abbr>
    ),
  );
}

/** Paragraph u from the offset on, with its annotations. */
function annotatedText(paragraph: string, u: number, context: TextContext, from = 0): ReactNode {
  const pieces = walkParagraph(paragraph, context.annotations.citations.get(u) ?? [], context.annotations.see.get(u) ?? [], from);
  return pieces.map((piece) => {
    switch (piece.kind) {
      case "plain":
        return <PlainText key={`t${piece.start}`} text={piece.text} abbreviations={context.abbreviations} />;
      case "see":
        return (
          <AppLink key={`s${piece.see.start}`} href={plainEntryAddress(piece.see.work, piece.see.id)} className="see-link">
            <MixedDirectionText text={piece.see.text} />
          </AppLink>
        );
      case "citation": {
        const { citation } = piece;
        const address = citation.ref ? citationAddress(citation.ref) : null;
        if (citation.ref === null || address === null) {
          return (
            <span key={`c${citation.start}`} className="unverified-citation" title={unverifiedCitationTitle(citation.sourceRef)}>
              <MixedDirectionText text={citation.text} />
            </span>
          );
        }
        return <CitationLink key={`c${citation.start}`} text={citation.text} range={citation.ref} address={address} verseText={context.verseText} />;
      }
    }
  });
}

function TranslationQuotation({ id, paragraph, u, context }: { id: string; paragraph: string; u: number; context: TextContext }): ReactNode {
  const marker = verseMarker(paragraph);
  return (
    <blockquote id={id} className="source-translation" aria-label={READING_TEXTS.translation}>
      <p className="source-translation-label">{READING_TEXTS.translation}</p>
      <p>
        {marker && <span className="verse-marker">{`${marker.numbers})`} </span>}
        {annotatedText(paragraph, u, context, marker?.textStart ?? 0)}
      </p>
    </blockquote>
  );
}

function Contents({ blocks, paragraphs, idPrefix }: { blocks: readonly AnnotationBlock[]; paragraphs: readonly string[]; idPrefix: string }): ReactNode {
  if (blocks.length === 0) return null;
  return (
    <details className="reading-contents">
      <summary>{READING_TEXTS.contents}</summary>
      <nav aria-label={READING_TEXTS.contentsLabel}>
        <ul>
          {blocks.map((block) => (
            <li key={block.paragraph}>
              <a href={`#${idPrefix}-p-${block.paragraph}`}>{block.heading ?? paragraphs[block.paragraph] ?? ""}</a>
            </li>
          ))}
        </ul>
      </nav>
    </details>
  );
}

interface BodyProps {
  paragraphs: readonly string[];
  from: number;
  to: number;
  idPrefix: string;
  context: TextContext;
  translations: ReadonlySet<number>;
}

const CONTENTS_KINDS: ReadonlySet<string> = new Set(["heading", "run-in", "outline"]);

function AnnotatedBody({ paragraphs, from, to, idPrefix, context, translations }: BodyProps): ReactNode {
  const idOf = (u: number) => `${idPrefix}-p-${u}`;
  const shown: ReactNode[] = [];
  for (let u = from; u < to; u += 1) {
    const paragraph = paragraphs[u] ?? "";
    const block = context.annotations.blocks.get(u);
    const kind = block?.kind ?? "para";
    if (translations.has(u) && !CONTENTS_KINDS.has(kind)) {
      shown.push(<TranslationQuotation key={u} id={idOf(u)} paragraph={paragraph} u={u} context={context} />);
    } else if (kind === "heading") {
      shown.push(
        <h2 key={u} id={idOf(u)} className="source-heading">
          {annotatedText(paragraph, u, context)}
        </h2>,
      );
    } else if (kind === "run-in" && block) {
      const { heading, bodyStart } = runInParts(paragraph, block);
      shown.push(
        <Fragment key={u}>
          <h2 id={idOf(u)} className="source-heading source-run-in">
            <MixedDirectionText text={heading} />
          </h2>
          <p>{annotatedText(paragraph, u, context, bodyStart)}</p>
        </Fragment>,
      );
    } else if (kind === "outline") {
      shown.push(
        <p key={u} id={idOf(u)} className="source-outline">
          {annotatedText(paragraph, u, context)}
        </p>,
      );
    } else if (kind === "signature") {
      shown.push(
        <p key={u} id={idOf(u)} className="source-signature">
          {typeof block?.byline === "string" ? (
            <>
              {READING_TEXTS.byline}
              <MixedDirectionText text={block.byline} /> <small>({annotatedText(paragraph, u, context)})</small>
            </>
          ) : (
            annotatedText(paragraph, u, context)
          )}
        </p>,
      );
    } else if (context.annotations.joins.has(u) && u + 1 < to) {
      shown.push(
        <p key={u} id={idOf(u)}>
          {annotatedText(paragraph, u, context)} <span id={idOf(u + 1)}>{annotatedText(paragraphs[u + 1] ?? "", u + 1, context)}</span>
        </p>,
      );
      u += 1;
    } else {
      shown.push(
        <p key={u} id={idOf(u)}>
          {annotatedText(paragraph, u, context)}
        </p>,
      );
    }
  }
  return shown;
}

/** Paragraphs from..to-1 as plain paragraphs, each with its id. */
export function PlainParagraphs({ paragraphs, from, to, idPrefix }: { paragraphs: readonly string[]; from: number; to: number; idPrefix: string }): ReactNode {
  const shown: ReactNode[] = [];
  for (let u = from; u < to; u += 1) {
    shown.push(
      <p key={u} id={`${idPrefix}-p-${u}`}>
        <MixedDirectionText text={paragraphs[u] ?? ""} />
      </p>,
    );
  }
  return shown;
}

/** Scrolls the element with the id to the centre, if it is shown. */
export function scrollToElement(id: string): void {
  document.getElementById(id)?.scrollIntoView({ block: "center" });
}

/** Scrolls the element named by the address's fragment to the centre. */
export function scrollToFragment(): void {
  const { hash } = window.location;
  if (hash.length <= 1) return;
  let id: string;
  try {
    id = decodeURIComponent(hash.slice(1));
  } catch {
    // A fragment that is not valid percent-encoding names no element.
    return;
  }
  scrollToElement(id);
}

export function AnnotatedReading(props: AnnotatedReadingProps): ReactNode {
  const { paragraphs, annotationPath, sourceSha256, idPrefix = "source", onAnnotations, scrollParagraph = null } = props;
  const services = props.services ?? readingServices();
  const from = Math.max(0, props.from ?? 0);
  const to = Math.min(paragraphs.length, props.to ?? paragraphs.length);
  const { state, extras } = useAnnotationState(annotationPath, sourceSha256, services);
  const notify = useRef(onAnnotations);
  notify.current = onAnnotations;

  const settled = state.status !== "loading";
  useEffect(() => {
    if (state.status === "ready") notify.current?.(state.file);
    if (!settled) return;
    if (scrollParagraph === null) scrollToFragment();
    else scrollToElement(`${idPrefix}-p-${scrollParagraph}`);
    // Scrolled once per settled load, not again when the paragraph prop is redrawn.
  }, [state, settled]);

  const annotations = useMemo(() => (state.status === "ready" ? indexAnnotations(state.file) : null), [state]);
  const verseText = services.bsbVerseText;
  const body = useMemo(() => {
    if (annotations === null || state.status !== "ready") return null;
    const context: TextContext = { annotations, abbreviations: extras.abbreviations, verseText };
    return (
      <>
        <Contents blocks={contentsBlocks(state.file.blocks, from, to)} paragraphs={paragraphs} idPrefix={idPrefix} />
        <AnnotatedBody paragraphs={paragraphs} from={from} to={to} idPrefix={idPrefix} context={context} translations={extras.translations} />
      </>
    );
  }, [annotations, state, extras, verseText, paragraphs, from, to, idPrefix]);

  return (
    <div className="annotated-reading" dir="ltr">
      {state.status === "failed" && (
        <p className="reading-notice" role="status">
          {`${state.message} ${READING_TEXTS.preserved}`}
        </p>
      )}
      {body ?? <PlainParagraphs paragraphs={paragraphs} from={from} to={to} idPrefix={idPrefix} />}
    </div>
  );
}
