// The first step of start-up: "/index.html" (or an empty path) becomes "/" with the same query and
// fragment, replaced in place so that nothing reloads.

/** The address to show instead, or null when the path is already fine. */
export function normalisedStartAddress(path: string, search: string, hash: string): string | null {
  return path === "" || path === "/index.html" ? `/${search}${hash}` : null;
}

export function normaliseStartAddress(location: Location = window.location, history: History = window.history): void {
  const address = normalisedStartAddress(location.pathname, location.search, location.hash);
  if (address !== null) history.replaceState(history.state, "", address);
}
