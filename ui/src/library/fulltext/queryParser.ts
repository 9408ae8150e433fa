// Reading a search: quoted runs and bare runs each become one group of consecutive terms.
import { SEARCH_MESSAGES } from "./searchMessages";
import { tokenValues } from "./tokenizer";

export const QUERY_MAX_LENGTH = 250;
export const QUERY_MAX_TERMS = 20;

/** Groups of token values, each to be found as consecutive positions in one block. */
export type QueryGroups = readonly (readonly string[])[];

export type ParsedQuery = { readonly ok: true; readonly groups: QueryGroups } | { readonly ok: false; readonly error: string };

const RUN = /"([^"]*)"|[^\s"]+/g;

export function parseQuery(query: string): ParsedQuery {
  if (query.length > QUERY_MAX_LENGTH) return { ok: false, error: SEARCH_MESSAGES.tooLong };
  if ((query.match(/"/g)?.length ?? 0) % 2 === 1) return { ok: false, error: SEARCH_MESSAGES.unclosedQuote };
  const groups: string[][] = [];
  for (const match of query.matchAll(RUN)) {
    const group = tokenValues(match[1] ?? match[0]);
    if (group.length > 0) groups.push(group);
  }
  const termCount = groups.reduce((sum, group) => sum + group.length, 0);
  if (termCount > QUERY_MAX_TERMS) return { ok: false, error: SEARCH_MESSAGES.tooManyWords };
  return { ok: true, groups };
}

/** The query as the view sends it: parsed, and holding at least one word. */
export function validateQuery(query: string): ParsedQuery {
  const parsed = parseQuery(query);
  if (parsed.ok && parsed.groups.length === 0) return { ok: false, error: SEARCH_MESSAGES.noWords };
  return parsed;
}

/** Every distinct term of the groups, in query order. */
export function distinctTerms(groups: QueryGroups): string[] {
  return [...new Set(groups.flat())];
}
