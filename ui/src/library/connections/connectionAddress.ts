// The study panel's connection parameters and the connection reading address.
import { readerAddress, type ReferenceRange } from "../../scripture/references";

export type DisplayMode = "english" | "greek" | "both";
export const DISPLAY_MODES: readonly DisplayMode[] = ["english", "greek", "both"];
export type GreekView = "interlinear" | "text";

/** Parameters copied from the current address into every connection reading address. */
const CARRIED = ["ntDisplay", "otDisplay", "display", "connectionGreekView"];

export function displayModeParam(params: URLSearchParams): DisplayMode {
  const value = params.get("connectionView");
  return DISPLAY_MODES.includes(value as DisplayMode) ? (value as DisplayMode) : "both";
}

/** The reader address of ranges in an edition with the connections panel on the connection. */
export function connectionReadingAddress(
  ranges: readonly ReferenceRange[],
  editionId: string,
  connectionId: string,
  mode: DisplayMode,
  current: URLSearchParams,
  extra: Readonly<Record<string, string>> = {},
): string {
  const params = new URLSearchParams();
  params.set("panel", "connections");
  params.set("connection", connectionId);
  params.set("connectionView", mode);
  for (const name of CARRIED) {
    const value = current.get(name);
    if (value !== null) params.set(name, value);
  }
  for (const [name, value] of Object.entries(extra)) params.set(name, value);
  return `${readerAddress(ranges, editionId)}&${params.toString()}`;
}

/** The current address with parameters set (string) or removed (null), replacing the history entry. */
export function replaceParams(changes: Readonly<Record<string, string | null>>): URLSearchParams {
  const params = new URLSearchParams(window.location.search);
  for (const [name, value] of Object.entries(changes)) {
    if (value === null) params.delete(name);
    else params.set(name, value);
  }
  const query = params.toString();
  window.history.replaceState(window.history.state, "", window.location.pathname + (query ? `?${query}` : "") + window.location.hash);
  return params;
}
