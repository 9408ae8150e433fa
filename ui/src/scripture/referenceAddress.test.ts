import { describe, expect, it } from "vitest";
import { readerAddress } from "./referenceAddress";
import { parsePassage } from "./referenceParse";

const range = (start: string, end = start) => ({ start, end });

describe("readerAddress", () => {
  it.each([
    [[range("JHN.3.16")], undefined, "/read/JHN/3?translation=BSB&passage=JHN.3.16"],
    [[range("JHN.3.16", "JHN.3.18")], "N1904", "/read/JHN/3?translation=N1904&passage=JHN.3.16-JHN.3.18"],
    [
      [range("JHN.3.16", "JHN.3.18"), range("ROM.1.1")],
      "BSB",
      "/read/JHN/3?translation=BSB&passage=JHN.3.16-JHN.3.18%3BROM.1.1",
    ],
    [[range("MAL.4.6", "MAT.1.1")], "TR-BOYD", "/read/MAL/4?translation=TR-BOYD&passage=MAL.4.6-MAT.1.1"],
    [[range("JHN.3.16")], "a&b=c", "/read/JHN/3?translation=a%26b%3Dc&passage=JHN.3.16"],
  ])("%j in %s", (ranges, edition, expected) => {
    expect(readerAddress(ranges, edition)).toBe(expected);
  });

  it("round-trips through parsePassage", () => {
    const ranges = parsePassage("John 3:16-18; Romans 4");
    const passage = new URL(readerAddress(ranges), "http://app.invalid").searchParams.get("passage") ?? "";
    expect(parsePassage(passage)).toEqual(ranges);
  });

  it("rejects an empty passage", () => {
    expect(() => readerAddress([])).toThrow("Use a start and end for each range.");
  });
});
