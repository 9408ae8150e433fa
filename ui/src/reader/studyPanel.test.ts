import { describe, expect, it } from "vitest";
import { closePanelTarget, openPanelAddress, toolIdForMode } from "./studyPanel";

describe("study panel", () => {
  it("opens a mode on the reader address of the ranges", () => {
    expect(openPanelAddress({ mode: "greek", ranges: [{ start: "JHN.3.16", end: "JHN.3.18" }], edition: "BSB" })).toBe(
      "/read/JHN/3?translation=BSB&passage=JHN.3.16-JHN.3.18&panel=greek",
    );
    expect(openPanelAddress({ mode: "notes", ranges: [{ start: "JHN.5.4", end: "JHN.5.4" }], edition: "BSB", unitId: "candidate-12" })).toBe(
      "/read/JHN/5?translation=BSB&passage=JHN.5.4&panel=notes&unit=candidate-12",
    );
  });

  it.each([
    ["background", "open-background"],
    ["hebrew", "open-hebrew"],
    ["commentary", "open-commentary"],
    ["connections", "open-connections"],
    ["greek", "open-greek"],
    ["notes", "open-compare"],
    ["compare", "open-compare"],
  ] as const)("returns from %s to %s", (mode, id) => {
    expect(toolIdForMode(mode)).toBe(id);
  });

  it.each([
    ["a reading origin", JSON.stringify({ url: "/read/JHN/3?translation=BSB", y: 300, focusId: "open-greek" }), { kind: "origin", address: "/read/JHN/3?translation=BSB" }],
    ["the start page", JSON.stringify({ url: "/", y: 0, focusId: "x" }), { kind: "origin", address: "/" }],
    ["an origin with a panel", JSON.stringify({ url: "/read/JHN/3?panel=greek", y: 0 }), { kind: "strip", address: "/read/JHN/3?translation=BSB&passage=JHN.3.16", studyReturn: "open-greek" }],
    ["an unreadable origin", "{", { kind: "strip", address: "/read/JHN/3?translation=BSB&passage=JHN.3.16", studyReturn: "open-greek" }],
    ["no origin", null, { kind: "strip", address: "/read/JHN/3?translation=BSB&passage=JHN.3.16", studyReturn: "open-greek" }],
  ])("closes with %s", (_, origin, expected) => {
    expect(closePanelTarget(origin, "/read/JHN/3", "?translation=BSB&passage=JHN.3.16&panel=greek&token=3", "greek")).toMatchObject(expected);
  });
});
