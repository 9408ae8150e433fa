import { describe, expect, it } from "vitest";
import { parsePassage } from "../../scripture/references";
import { groupKey, groupRecords, rangesOverlap, sortedRanges, visibleGroups } from "./parallelGroups";
import { parallel } from "./parallelsTestSupport";

const range = (start: string, end = start) => ({ start, end });

describe("group keys", () => {
  it("sorts the section and its references by start, so reciprocal headings with equal ranges share a key", () => {
    const matthew = parallel("The Baptism of Jesus", "MAT.3.13-MAT.3.17", ["MRK.1.9-MRK.1.11", "LUK.3.21-LUK.3.22"]);
    const luke = parallel("The Baptism of Jesus", "LUK.3.21-LUK.3.22", ["MAT.3.13-MAT.3.17", "MRK.1.9-MRK.1.11"]);
    expect(sortedRanges(luke)).toEqual([range("MAT.3.13", "MAT.3.17"), range("MRK.1.9", "MRK.1.11"), range("LUK.3.21", "LUK.3.22")]);
    expect(groupKey(luke)).toBe(
      '[{"start":"MAT.3.13","end":"MAT.3.17"},{"start":"MRK.1.9","end":"MRK.1.11"},{"start":"LUK.3.21","end":"LUK.3.22"}]',
    );
    expect(groupKey(matthew)).toBe(groupKey(luke));
  });

  it.each([
    ["identical ranges form one group with both citations", "MRK.11.20-MRK.11.26", 1],
    ["a different section end keeps the headings apart", "MRK.11.20-MRK.11.25", 2],
  ])("%s", (_, markSection, groups) => {
    const matthew = parallel("The Withered Fig Tree", "MAT.21.18-MAT.21.22", ["MRK.11.20-MRK.11.26"]);
    const mark = parallel("The Withered Fig Tree", markSection, ["MAT.21.18-MAT.21.22"]);
    const grouped = groupRecords([matthew, mark]);
    expect(grouped).toHaveLength(groups);
    expect(grouped.flatMap((group) => group.records)).toEqual([matthew, mark]);
  });

  it("keeps groups in order of first appearance and records in index order", () => {
    const a1 = parallel("A", "MAT.1.1-MAT.1.17", ["LUK.3.23-LUK.3.38"]);
    const b1 = parallel("B", "MAT.2.1-MAT.2.12", ["LUK.2.1-LUK.2.7"]);
    const a2 = parallel("A", "LUK.3.23-LUK.3.38", ["MAT.1.1-MAT.1.17"]);
    expect(groupRecords([a1, b1, a2]).map((group) => group.records)).toEqual([[a1, a2], [b1]]);
  });
});

describe("visible groups", () => {
  const matthew = parallel("The Baptism of Jesus", "MAT.3.13-MAT.3.17", ["MRK.1.9-MRK.1.11", "JHN.1.29-JHN.1.34"]);
  const john = parallel("Jesus the Lamb of God", "JHN.1.29-JHN.1.34", ["MAT.3.13-MAT.3.17", "MRK.1.9-MRK.1.11"]);
  const mission = parallel("The Mission of John the Baptist", "MRK.1.1-MRK.1.11", ["MAT.3.1-MAT.3.17", "LUK.3.1-LUK.3.22"]);
  const faith = parallel("The Power of Faith", "MAT.17.19-MAT.17.21", ["LUK.17.5-LUK.17.10"]);
  const groups = groupRecords([matthew, mission, john, faith]);
  const shown = (passage: string, filter = "") =>
    visibleGroups(groups, passage === "" ? [] : parsePassage(passage), filter).map((visible) => visible.representative.title);

  it.each([
    ["no passage and no filter: every group through its first record", "", "", ["The Baptism of Jesus", "The Mission of John the Baptist", "The Power of Faith"]],
    ["a passage in one group's section", "MAT.3.13-MAT.3.17", "", ["The Baptism of Jesus", "The Mission of John the Baptist"]],
    ["the later record whose own section overlaps represents its group", "JHN.1.30", "", ["Jesus the Lamb of God"]],
    ["a reference range counts as well as the section", "LUK.3.2", "", ["The Mission of John the Baptist"]],
    ["a passage touching no record", "JHN.21.1", "", []],
    ["the filter ignores case and surrounding spaces", "", "  power OF ", ["The Power of Faith"]],
    ["the filter reads the formatted sorted ranges", "", "luke 17:5", ["The Power of Faith"]],
    ["a filter matching a later record of a group", "", "lamb", ["The Baptism of Jesus"]],
    ["passage and filter together", "MAT.3.13", "mission", ["The Mission of John the Baptist"]],
  ])("%s", (_, passage, filter, titles) => {
    expect(shown(passage, filter)).toEqual(titles);
  });

  it.each([
    [range("MAT.3.13", "MAT.3.17"), range("MAT.3.17", "MAT.4.2"), true],
    [range("MAT.3.13", "MAT.3.17"), range("MAT.4.1", "MAT.4.2"), false],
    [range("MAT.3.13", "MAT.3.17"), range("MAT.3.14"), true],
    [range("MAT.28.20"), range("MRK.1.1"), false],
  ])("ranges %j and %j overlap: %s", (a, b, expected) => {
    expect(rangesOverlap(a, b)).toBe(expected);
    expect(rangesOverlap(b, a)).toBe(expected);
  });
});
