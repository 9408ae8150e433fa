import { afterEach, describe, expect, it, vi } from "vitest";
import { ScriptureError } from "../scripture/scriptureError";
import { startAddressLoad, type AddressLoad, type LoadSources } from "./addressLoad";
import type { LoadedAddress } from "./loadedAddress";
import { UNEXPECTED_LOAD_FAILURE } from "./loadFailure";

const DATA_FAILURE = "The local BSB data could not be loaded. This is an application data error, not a verse omitted by this edition.";

// Every fetch of these sources fails the given way.
function failing(fail: () => Promise<never>): LoadSources {
  return { provider: () => ({ getChapter: fail, getReadingChapters: fail, searchText: fail }), isPackaged: () => true };
}

async function settled(load: AddressLoad): Promise<LoadedAddress> {
  if (load.answer === null) return load.loaded;
  const answer = await load.answer;
  return { ...load.loaded, ...answer.patch, loading: false };
}

afterEach(() => {
  vi.restoreAllMocks();
});

describe("a failed address load", () => {
  it.each([
    ["a fault of the program", () => Promise.reject(new TypeError("chapter.blocks is undefined")), UNEXPECTED_LOAD_FAILURE, 1],
    ["a content failure", () => Promise.reject(new ScriptureError("unavailable-data", DATA_FAILURE)), DATA_FAILURE, 0],
    [
      "a fault thrown before any answer",
      () => {
        throw new RangeError("no provider");
      },
      UNEXPECTED_LOAD_FAILURE,
      1,
    ],
  ])("settles into the error state on %s", async (_case, fail, message, reports) => {
    const console = vi.spyOn(globalThis.console, "error").mockImplementation(() => undefined);
    for (const location of [
      { pathname: "/read/JHN/3", search: "" },
      { pathname: "/read/JHN/3", search: "?verses=16-17" },
      { pathname: "/search", search: "?q=grace" },
    ]) {
      const state = await settled(startAddressLoad(1, location, null, failing(fail)));
      expect([state.error, state.loading]).toEqual([message, false]);
    }
    expect(console).toHaveBeenCalledTimes(reports * 3);
  });

  it("keeps the edition and the refusal of an address that cannot be read", async () => {
    const state = await settled(startAddressLoad(1, { pathname: "/read/JHN/30", search: "" }, null, failing(() => Promise.reject(new Error()))));
    expect(state.edition?.editionId).toBe("BSB");
    expect(state.error).toBe("Unknown chapter.");
    expect(state.loading).toBe(false);
  });
});
