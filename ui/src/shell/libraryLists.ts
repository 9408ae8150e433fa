// How the library cleans the stored recent lists and bookmarks before showing them: dead and
// retired addresses go, parameters are trimmed and sorted, duplicates merge, and study entries
// gain a description of their panel.
import type { RecentEntry } from "./storage";

/** "passage": recent passages; "study": recent studies; "bookmark": only dead and retired addresses go. */
export type LibraryListMode = "passage" | "study" | "bookmark";

const APP_BASE = "http://orlenta.app.invalid";
const RETIRED_VIEWS = new Set(["historical", "confessions"]);
const RETIRED_COLLECTIONS = ["walther", "krauth", "josephus", "edersheim"];
const PASSAGE_PARAMETERS = new Set(["translation", "passage"]);
const STUDY_PARAMETERS_DROPPED = ["unit", "comparisonLayout"];

/** The address as a URL when it is an in-app address (a path of the app's own origin), else null. */
export function parseInAppAddress(url: string): URL | null {
  if (!url.startsWith("/") || url.startsWith("//") || url.startsWith("/\\")) return null;
  try {
    const parsed = new URL(url, APP_BASE);
    return parsed.origin === APP_BASE ? parsed : null;
  } catch {
    return null;
  }
}

export function isRetiredLibraryAddress(address: URL): boolean {
  if (address.pathname !== "/library") return false;
  const { searchParams } = address;
  const view = searchParams.get("view");
  const collection = searchParams.get("collection");
  const resource = searchParams.get("resource") ?? "";
  return (
    (view !== null && RETIRED_VIEWS.has(view)) ||
    (collection !== null && RETIRED_COLLECTIONS.includes(collection)) ||
    RETIRED_COLLECTIONS.some((name) => resource.startsWith(`${name}:`))
  );
}

/** Description of a study's panel, put before its detail; null for other panels. */
export function panelDescription(parameters: URLSearchParams): string | null {
  switch (parameters.get("panel")) {
    case "connections": {
      const view = parameters.get("connectionView");
      return `Connections · ${view === "greek" ? "Greek" : view === "english" ? "English" : "English and Greek"}`;
    }
    case "greek":
      return "Greek exploration";
    case "compare": {
      const editions = (parameters.get("compareEditions") ?? "").split(",").filter((id) => id !== "");
      return `Edition comparison · ${editions.length > 0 ? editions.join(" / ") : "All editions"}`;
    }
    case "commentary":
      return "Historical commentary";
    case "notes":
      return "Publisher-note study";
    default:
      return null;
  }
}

function trimParameters(parameters: URLSearchParams, mode: "passage" | "study"): URLSearchParams {
  const kept = new URLSearchParams();
  for (const [name, value] of parameters) {
    const keep = mode === "passage" ? PASSAGE_PARAMETERS.has(name) : !STUDY_PARAMETERS_DROPPED.includes(name);
    if (keep) kept.append(name, value);
  }
  if (mode === "study" && kept.get("panel") === "connections" && !kept.has("connectionView")) {
    kept.append("connectionView", "both");
  }
  kept.sort();
  return kept;
}

function cleanEntry(entry: RecentEntry, address: URL, mode: "passage" | "study"): RecentEntry {
  const parameters = trimParameters(address.searchParams, mode);
  const query = parameters.toString();
  const url = address.pathname + (query ? `?${query}` : "");
  const description = panelDescription(parameters);
  const detail = description === null ? entry.detail : [description, entry.detail].filter(Boolean).join(" · ");
  return { ...entry, url, detail };
}

/** The stored list as the library shows it. */
export function cleanLibraryList(entries: readonly RecentEntry[], mode: LibraryListMode): RecentEntry[] {
  const live: Array<[RecentEntry, URL]> = [];
  for (const entry of entries) {
    const address = parseInAppAddress(entry.url);
    if (address && !isRetiredLibraryAddress(address)) live.push([entry, address]);
  }
  if (mode === "bookmark") return live.map(([entry]) => entry);
  const seen = new Set<string>();
  const cleaned: RecentEntry[] = [];
  for (const [entry, address] of live) {
    const clean = cleanEntry(entry, address, mode);
    const identity = mode === "passage" ? clean.url : JSON.stringify([clean.url, clean.label]);
    if (seen.has(identity)) continue;
    seen.add(identity);
    cleaned.push(clean);
  }
  return cleaned;
}
