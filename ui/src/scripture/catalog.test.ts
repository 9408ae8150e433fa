import { describe, expect, it } from "vitest";
import { EDITIONS, editionName, editionRecord, editionsForPassage, oldTestamentRecord, OLD_TESTAMENT_RELEASES } from "./catalog";
import { editionProvider } from "./editionProviders";
import { pickerGroups } from "./editionPicker";
import { editionSwitchAddress } from "./editionSwitch";
import { parsePassage } from "./references";

const ids = (list: readonly { editionId: string }[]) => list.map((edition) => edition.editionId);

describe("edition catalog", () => {
  it("lists the seven editions in catalog order with their releases and inventories", () => {
    expect(EDITIONS.map((e) => [e.editionId, e.releaseId, e.language, e.group, e.inventory.segments, e.inventory.notes, e.inventory.alternatives, e.inventory.gaps.length])).toEqual([
      ["BSB", "bsb-2026-09-05-m2-v1", "en", "Critical/Eclectic", 7941, 1312, 0, 16],
      ["BLB", "blb-2026-09-05-m2-v1", "en", "Critical/Eclectic", 7941, 0, 0, 16],
      ["MSB", "msb-2026-09-05-m2-v2", "en", "Byzantine Majority", 7953, 3104, 0, 4],
      ["YLT", "ylt-2026-09-05-m2-v1", "en", "Textus Receptus", 7957, 0, 0, 0],
      ["N1904", "n1904-2026-09-05-m2-v1", "grc", "Critical/Eclectic", 7942, 1, 2, 15],
      ["RP2018", "rp2018-2026-09-05-m2-v1", "grc", "Byzantine Majority", 7953, 0, 15, 4],
      ["TR-BOYD", "tr-boyd-2026-09-05-m2-v1", "grc", "Textus Receptus", 7957, 342, 0, 0],
    ]);
    expect(editionRecord("N1904").inventory.gaps).not.toContain("JHN.5.4");
  });

  it("gives the English editions Old Testament releases and the Greek ones none", () => {
    expect(OLD_TESTAMENT_RELEASES.map((r) => [r.editionId, r.releaseId, r.predecessorNtRelease])).toEqual([
      ["BSB", "bsb-ot-2026-10-07-v1", "bsb-2026-09-05-m2-v1"],
      ["BLB", "blb-ot-2026-10-07-v1", "blb-2026-09-05-m2-v1"],
      ["MSB", "msb-ot-2026-10-07-v1", "msb-2026-09-05-m2-v2"],
      ["YLT", "ylt-ot-2026-10-07-v1", "ylt-2026-09-05-m2-v1"],
    ]);
    expect(oldTestamentRecord("RP2018")).toBeUndefined();
    expect(oldTestamentRecord("MSB")?.authority).toBe(editionRecord("MSB").authority);
  });

  it("refuses an identifier outside the catalog as not installed", () => {
    expect(() => editionProvider("KJV")).toThrow(expect.objectContaining({ code: "unsupported-edition", message: "The edition KJV is not installed." }));
    expect(editionName("KJV")).toBe("KJV");
    expect(editionName("YLT")).toBe("Young’s Literal Translation (1898)");
  });

  it("keeps one provider per edition for the run", () => {
    expect(editionProvider("RP2018")).toBe(editionProvider("RP2018"));
    expect(editionProvider("BSB").releaseId).toBe("bsb-2026-09-05-m2-v1");
  });

  it.each([
    ["Genesis 1:1-3", ["BSB", "BLB", "MSB", "YLT"]],
    ["John 1:1-3", ["BSB", "BLB", "MSB", "YLT", "N1904", "RP2018", "TR-BOYD"]],
    ["Malachi 4:6-Matthew 1:1", ["BSB", "BLB", "MSB", "YLT"]],
  ])("offers for %s the editions %j", (passage, expected) => {
    expect(ids(editionsForPassage(parsePassage(passage)))).toEqual(expected);
  });
});

describe("edition picker", () => {
  const labels = (inSearch: boolean, whollyNewTestament: boolean) =>
    pickerGroups({ inSearch, whollyNewTestament }).map((group) => [group.label, group.options.map((option) => option.label)]);

  it("groups English (Septuagint first), Hebrew, Latin and Greek", () => {
    expect(labels(false, true)).toEqual([
      ["English", ["LXX2012 · English Septuagint", "Berean Standard Bible", "Berean Literal Bible — publisher draft", "Majority Standard Bible", "Young’s Literal Translation (1898)"]],
      ["Hebrew / Aramaic", ["Westminster Leningrad Codex · Hebrew / Aramaic"]],
      ["Latin", ["Clementine Vulgate · Latin"]],
      ["Greek", ["Nestle 1904 — historical critical Greek", "Robinson–Pierpont 2018", "Textus Receptus — Boyd compilation (2022)"]],
    ]);
  });

  it.each([
    [true, true],
    [false, false],
  ])("leaves Greek out in search (%s) or outside the New Testament", (inSearch, nt) => {
    expect(labels(inSearch, nt).map(([label]) => label)).toEqual(["English", "Hebrew / Aramaic", "Latin"]);
  });
});

describe("edition switch", () => {
  it.each<[Parameters<typeof editionSwitchAddress>[0], string, string]>([
    [{ kind: "chapter", book: "JHN", chapter: 3 }, "WLC", "/read/GEN/1?translation=WLC"],
    [{ kind: "chapter", book: "PSA", chapter: 23 }, "WLC", "/read/PSA/1?translation=WLC"],
    [{ kind: "chapter", book: "JHN", chapter: 3 }, "CVUL", "/read/JHN/1?translation=CVUL"],
    [{ kind: "chapter", book: "PSA", chapter: 23 }, "LXX2012", "/read/PSA/1?translation=LXX2012"],
    [{ kind: "chapter", book: "JHN", chapter: 3 }, "LXX2012", "/read/GEN/1?translation=LXX2012"],
    [{ kind: "chapter", book: "JHN", chapter: 3 }, "N1904", "/read/JHN/3?translation=N1904"],
    [{ kind: "search", book: "JHN", query: "living water", filter: "JHN" }, "MSB", "/search?q=living+water&translation=MSB&book=JHN"],
    [{ kind: "search", book: "JHN", query: "grace", filter: "" }, "YLT", "/search?q=grace&translation=YLT"],
    [{ kind: "sources", book: "JHN" }, "RP2018", "/about/sources?translation=RP2018"],
    [{ kind: "passage", book: "JHN", ranges: parsePassage("John 3:16-18") }, "MSB", "/read/JHN/3?translation=MSB&passage=JHN.3.16-JHN.3.18"],
  ])("from %j to %s opens %s", (view, editionId, address) => {
    expect(editionSwitchAddress(view, editionId)).toBe(address);
  });
});
