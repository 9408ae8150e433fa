// Where a link inside an article leads: an anchor in the same article, another packaged article,
// or an outside address (only the secure web scheme opens anywhere).
export type ArticleLink<A> =
  | { readonly kind: "anchor"; readonly id: string }
  | { readonly kind: "article"; readonly article: A }
  | { readonly kind: "outside"; readonly href: string; readonly opens: boolean };

function decoded(fragment: string): string {
  try {
    return decodeURIComponent(fragment);
  } catch {
    // A malformed escape names the element as written.
    return fragment;
  }
}

export function classifyArticleLink<A extends { readonly url: string }>(href: string, base: string, articles: readonly A[]): ArticleLink<A> {
  if (href.startsWith("#")) return { kind: "anchor", id: decoded(href.slice(1)) };
  let resolved: URL;
  try {
    resolved = new URL(href, base);
  } catch {
    return { kind: "outside", href, opens: false };
  }
  const target = articles.find((article) => article.url === resolved.href);
  if (target) return { kind: "article", article: target };
  return { kind: "outside", href: resolved.href, opens: resolved.protocol === "https:" };
}
