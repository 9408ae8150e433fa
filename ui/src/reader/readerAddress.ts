// The reader's in-app address: one typed parser and the builders of the addresses it opens.

export const PANEL_MODES = ["compare", "greek", "hebrew", "notes", "connections", "commentary", "background"] as const;
export type PanelMode = (typeof PANEL_MODES)[number];

export const LECTIONARY_PARAMS = ["lectionarySeries", "lectionaryYear", "lectionaryPage", "lectionaryObservance"] as const;

export type ReaderPath =
  | { kind: "home" }
  | { kind: "chapter"; book: string; chapter: number }
  | { kind: "search" }
  | { kind: "sources" }
  | { kind: "connections" }
  | { kind: "research" }
  | { kind: "invalid" };

export interface ReaderAddress {
  path: ReaderPath;
  translation: string;
  passage: string | null;
  verses: string | null;
  panel: PanelMode | null;
  unit: string | null;
  q: string;
  book: string;
  page: number;
}

export const DEFAULT_EDITION = "BSB";

const CHAPTER_PATH = /^\/read\/([A-Z0-9]{3})\/(\d+)$/;

export function parseReaderPath(pathname: string): ReaderPath {
  if (pathname === "/") return { kind: "home" };
  if (pathname === "/search") return { kind: "search" };
  if (pathname === "/about/sources") return { kind: "sources" };
  if (pathname === "/connections") return { kind: "connections" };
  if (pathname === "/greek") return { kind: "research" };
  const match = CHAPTER_PATH.exec(pathname);
  if (match) return { kind: "chapter", book: match[1]!, chapter: Number(match[2]) };
  return { kind: "invalid" };
}

export function parsePanelMode(value: string | null): PanelMode | null {
  return (PANEL_MODES as readonly string[]).includes(value ?? "") ? (value as PanelMode) : null;
}

export function parseSearchPage(value: string | null): number {
  const page = Number(value ?? "1");
  return Number.isFinite(page) && value !== "" ? page : 1;
}

export function parseReaderAddress(pathname: string, search: string): ReaderAddress {
  const params = new URLSearchParams(search);
  return {
    path: parseReaderPath(pathname),
    translation: params.get("translation") || DEFAULT_EDITION,
    passage: params.get("passage"),
    verses: params.get("verses"),
    panel: parsePanelMode(params.get("panel")),
    unit: params.get("unit"),
    q: params.get("q") ?? "",
    book: params.get("book") ?? "",
    page: parseSearchPage(params.get("page")),
  };
}

/** The address without a "lectionary" panel and its parameters, or null when there is none. */
export function stripLectionaryPanel(pathname: string, search: string): string | null {
  const params = new URLSearchParams(search);
  if (params.get("panel") !== "lectionary") return null;
  params.delete("panel");
  for (const name of LECTIONARY_PARAMS) params.delete(name);
  return joinAddress(pathname, params);
}

/** The current address with the study panel and its word parameters removed. */
export function withoutPanel(pathname: string, search: string): string {
  const params = new URLSearchParams(search);
  for (const name of ["panel", ...LECTIONARY_PARAMS, "hebrewToken", "token", "unit"]) params.delete(name);
  return joinAddress(pathname, params);
}

export function joinAddress(pathname: string, params: URLSearchParams): string {
  const query = params.toString();
  return query ? `${pathname}?${query}` : pathname;
}

export function chapterAddress(book: string, chapter: number, edition: string): string {
  return `/read/${book}/${chapter}?translation=${encodeURIComponent(edition)}`;
}

export function searchAddress(query: string, edition: string, book = "", page = 1): string {
  const params = new URLSearchParams({ q: query, translation: edition, book, page: String(page) });
  return `/search?${params.toString()}`;
}

export function sourcesAddress(edition: string): string {
  return `/about/sources?translation=${encodeURIComponent(edition)}`;
}

/** Ranges written as START or START-END and joined by ";", as the library addresses take them. */
export function rangesParameter(ranges: readonly { start: string; end: string }[]): string {
  return ranges.map((range) => (range.start === range.end ? range.start : `${range.start}-${range.end}`)).join(";");
}

export function parallelsAddress(ranges: readonly { start: string; end: string }[], edition: string): string {
  return `/library?view=parallels&passage=${encodeURIComponent(rangesParameter(ranges))}&parallelEdition=${encodeURIComponent(edition)}`;
}

export function packetAddress(ranges: readonly { start: string; end: string }[], edition: string): string {
  return `/library?view=packets&passage=${encodeURIComponent(rangesParameter(ranges))}&packetEdition=${encodeURIComponent(edition)}`;
}

/** The panel address: a reader address followed by the mode and, for a reviewed unit, its id. */
export function panelAddress(readerAddress: string, mode: PanelMode, unitId?: string): string {
  const unit = unitId ? `&unit=${encodeURIComponent(unitId)}` : "";
  return `${readerAddress}&panel=${mode}${unit}`;
}

/** Whether the path is one whose scroll position the reader saves. */
export function isReadingPath(pathname: string): boolean {
  return pathname === "/" || pathname.startsWith("/read/");
}
