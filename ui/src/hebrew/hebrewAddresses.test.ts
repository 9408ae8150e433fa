import { describe, expect, it } from "vitest";
import { explorerReturnCheck, hebrewExplorerAddress, readerReturnCheck, shortReferenceLabel, sourceReaderAddress } from "./hebrewAddresses";

describe("Hebrew addresses", () => {
  it.each([
    ["PSA.3.2", "Psalms 3:2"],
    ["XYZ.1.1", "XYZ 1:1"],
  ])("labels %s", (reference, label) => {
    expect(shortReferenceLabel(reference)).toBe(label);
  });

  it.each([
    [["WLC", "GEN"], "/read/GEN/1?translation=WLC"],
    [["CVUL", "EST", 11, 3], "/read/EST/11?translation=CVUL&verses=3"],
    [["WLC", "RUT", 1, 1, "08abc"], "/read/RUT/1?translation=WLC&verses=1&word=08abc"],
  ] as const)("source reader address %j", (args, address) => {
    expect(sourceReaderAddress(...(args as unknown as [string, string, number?, number?, string?]))).toBe(address);
  });

  it.each([
    ["/read/PSA/3?translation=WLC&explorer=%2Flibrary", "/read/PSA/3?translation=WLC"],
    ["/read/PSA/3?translation=WLC&panel=compare", "/read/PSA/3?translation=WLC&panel=compare"],
    ["/read/MAL/4?translation=BSB&panel=hebrew", "/read/MAL/4?translation=BSB&panel=hebrew"],
    ["/read/MAL/4?translation=BSB&panel=compare", ""],
    ["/read/MAL/4?translation=N1904&panel=hebrew", ""],
    ["/read/PSA/3", ""],
    ["https://example.org/read/PSA/3?translation=WLC", ""],
    ["/read/psa/3?translation=WLC", ""],
  ])("reader return check %s", (address, kept) => {
    expect(readerReturnCheck(address)).toBe(kept);
  });

  it.each([
    ["/library?view=hebrew&hebrew=H1", "/library?view=hebrew&hebrew=H1"],
    ["/library?view=greek", ""],
    ["/read/PSA/3?view=hebrew", ""],
  ])("explorer return check %s", (address, kept) => {
    expect(explorerReturnCheck(address)).toBe(kept);
  });

  it("form-encodes the explorer address and drops a return address that fails its check", () => {
    expect(hebrewExplorerAddress()).toBe("/library?view=hebrew");
    expect(hebrewExplorerAddress("H1350a", "/read/PSA/3?translation=WLC&word=19AxB")).toBe(
      "/library?view=hebrew&hebrew=H1350a&returnTo=%2Fread%2FPSA%2F3%3Ftranslation%3DWLC%26word%3D19AxB",
    );
    expect(hebrewExplorerAddress("H1", "/read/PSA/3?translation=BSB")).toBe("/library?view=hebrew&hebrew=H1");
  });
});
