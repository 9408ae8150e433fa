// The one Markdown renderer: CommonMark with the GitHub extensions, raw HTML skipped, link and
// image addresses limited to safe schemes, footnote identifiers prefixed, links and images drawn
// by the caller when it wants.
import type { ComponentPropsWithoutRef, MouseEvent, ReactNode } from "react";
import ReactMarkdown, { defaultUrlTransform, type Components, type Options } from "react-markdown";
import remarkGfm from "remark-gfm";
import { outsideLinkAttributes } from "./linkAttributes";

export const DEFAULT_FOOTNOTE_PREFIX = "user-content-";

export type MarkdownLinkProps = Omit<ComponentPropsWithoutRef<"a">, "ref">;
export type MarkdownImageProps = Omit<ComponentPropsWithoutRef<"img">, "ref">;

export interface MarkdownProps {
  text: string;
  /** Prefix of footnote identifiers ("user-content-" unless given). */
  footnotePrefix?: string;
  /** Replacements for links and images; called as plain functions, so they must not use hooks. */
  renderLink?: (props: MarkdownLinkProps) => ReactNode;
  renderImage?: (props: MarkdownImageProps) => ReactNode;
  className?: string;
  /** Transforms of the rendered tree (after the safe-URL and raw-HTML rules). */
  rehypePlugins?: Options["rehypePlugins"];
}

/** Allowed schemes are http, https, irc, ircs, mailto and xmpp; relative addresses stay. */
export function safeMarkdownUrl(url: string): string | undefined {
  const safe = defaultUrlTransform(url);
  return safe === "" && url !== "" ? undefined : safe;
}

function PlainLink({ href, rel, children, ...rest }: MarkdownLinkProps): ReactNode {
  if (href === undefined) return <>{children}</>;
  return (
    <a {...rest} href={href} {...outsideLinkAttributes(href, rel)}>
      {children}
    </a>
  );
}

export function Markdown({ text, footnotePrefix, renderLink, renderImage, className, rehypePlugins }: MarkdownProps): ReactNode {
  const components: Components = {
    a: ({ node: _node, ...props }) => (renderLink ?? PlainLink)(props),
    img: ({ node: _node, ...props }) => (renderImage ? renderImage(props) : <img {...props} />),
  };
  return (
    <div className={className} data-markdown-root="">
      <ReactMarkdown
        remarkPlugins={[remarkGfm]}
        remarkRehypeOptions={{ clobberPrefix: footnotePrefix ?? DEFAULT_FOOTNOTE_PREFIX }}
        rehypePlugins={rehypePlugins}
        skipHtml
        urlTransform={safeMarkdownUrl}
        components={components}
      >
        {text}
      </ReactMarkdown>
    </div>
  );
}

// ---------------------------------------------------------------------------------------------
// The usual replacement for links and images

/** Scrolls an element of the same article to the vertical centre and focuses it. */
function showInArticle(event: MouseEvent<HTMLAnchorElement>, fragment: string): void {
  event.preventDefault();
  const root = event.currentTarget.closest("[data-markdown-root]");
  const target = Array.from(root?.querySelectorAll<HTMLElement>("[id]") ?? []).find((element) => element.id === fragment);
  if (!target) return;
  if (!target.hasAttribute("tabindex")) target.tabIndex = -1;
  target.scrollIntoView({ block: "center" });
  target.focus({ preventScroll: true });
}

export interface UsualLinkOptions {
  /** The article's own source address; other links are resolved against it. */
  sourceUrl: string;
  /** The calling view's in-app address for a packaged article, or null. */
  inAppAddress?: (resolved: URL) => string | null;
}

/** In-page links scroll inside the article; packaged articles open in the app; https opens outside. */
export function usualLinkReplacement({ sourceUrl, inAppAddress }: UsualLinkOptions) {
  return function UsualLink({ href, children, rel: _rel, target: _target, ...rest }: MarkdownLinkProps): ReactNode {
    if (href !== undefined && href.startsWith("#")) {
      const fragment = decodedFragment(href.slice(1));
      return (
        <a {...rest} href={href} onClick={(event) => showInArticle(event, fragment)}>
          {children}
        </a>
      );
    }
    const resolved = resolveAgainst(href, sourceUrl);
    const inApp = resolved && inAppAddress ? inAppAddress(resolved) : null;
    if (inApp !== null) {
      return (
        <a {...rest} href={inApp}>
          {children}
        </a>
      );
    }
    if (resolved?.protocol === "https:") {
      return (
        <a {...rest} href={resolved.href} {...outsideLinkAttributes(resolved.href)}>
          {children}
        </a>
      );
    }
    return <a {...rest}>{children}</a>;
  };
}

// A fragment with a malformed escape ("#%E0%A4%A") names its element as written.
function decodedFragment(fragment: string): string {
  try {
    return decodeURIComponent(fragment);
  } catch (error) {
    if (error instanceof URIError) return fragment;
    throw error;
  }
}

function resolveAgainst(href: string | undefined, base: string): URL | null {
  if (href === undefined) return null;
  try {
    return new URL(href, base);
  } catch {
    return null;
  }
}

/** Images are shown as their alternative text. */
export function imageAsAltText({ alt }: MarkdownImageProps): ReactNode {
  return alt ?? null;
}
