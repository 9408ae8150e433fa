// Attributes of every link the interface draws: outside addresses open in a new context with no
// opener and no referrer, whatever relation tokens the caller gave.

export interface LinkAttributes {
  target?: "_blank";
  rel?: string;
}

const OUTSIDE_ADDRESS = /^(?:https?:|mailto:|tel:|\/\/)/i;
const REPLACED_TOKENS = new Set(["opener", "noopener", "noreferrer"]);

export function isOutsideAddress(href: string): boolean {
  return OUTSIDE_ADDRESS.test(href.trim());
}

/** Link attributes for an address and the relation tokens the caller asks for. */
export function outsideLinkAttributes(href: string, rel?: string): LinkAttributes {
  if (!isOutsideAddress(href)) return rel === undefined ? {} : { rel };
  const kept = (rel ?? "").split(/\s+/).filter((token) => token && !REPLACED_TOKENS.has(token.toLowerCase()));
  return { target: "_blank", rel: [...kept, "noopener", "noreferrer"].join(" ") };
}
