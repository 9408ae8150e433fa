import { describe, expect, it } from "vitest";
import { readerStart } from "./readerStart";

const start = (pathname: string, search: string, stored: { position?: object | string; back?: object; origin?: object }) =>
  readerStart({
    pathname,
    search,
    savedPosition: typeof stored.position === "string" ? stored.position : stored.position ? JSON.stringify(stored.position) : null,
    readingReturn: stored.back ? JSON.stringify(stored.back) : null,
    studyOrigin: stored.origin ? JSON.stringify(stored.origin) : null,
  });

describe("reader start", () => {
  it.each([
    ["a saved reading address replaces /", "/", "", { url: "/read/ROM/8?translation=MSB", y: 1200 }, "/read/ROM/8?translation=MSB", 1200],
    ["a saved y that is not a number restores 0", "/", "", { url: "/read/ROM/8", y: "x" }, "/read/ROM/8", 0],
    ["a saved position elsewhere than /read/ is ignored", "/", "", { url: "/search?q=grace", y: 300 }, null, null],
    ["the same address restores its y", "/read/JHN/3", "?translation=BSB", { url: "/read/JHN/3?translation=BSB", y: 640 }, null, 640],
    ["another address restores nothing", "/read/JHN/4", "", { url: "/read/JHN/3", y: 640 }, null, null],
    ["an unreadable position is ignored", "/", "", "{not json", null, null],
  ])("%s", (_, pathname, search, position, replaced, y) => {
    const decision = start(pathname, search, { position });
    expect(decision.replaceAddress).toBe(replaced);
    expect(decision.restoreY).toBe(y);
    expect(decision.focusReading).toBe(false);
  });

  it("comes back from a study to its place and focus", () => {
    const decision = start("/read/JHN/3", "?translation=BSB", { origin: { url: "/read/JHN/3?translation=BSB", y: 900, focusId: "open-greek" } });
    expect(decision).toEqual({ replaceAddress: null, restoreY: 900, focusReading: true, studyReturn: "open-greek", removeStudyOrigin: true });
  });

  it("prefers the reading return to the study origin and ignores other addresses", () => {
    const decision = start("/read/JHN/3", "", {
      back: { url: "/read/JHN/3", y: 10, focusId: "reading" },
      origin: { url: "/read/JHN/3", y: 20, focusId: "open-greek" },
    });
    expect(decision.restoreY).toBe(10);
    expect(start("/read/JHN/4", "", { back: { url: "/read/JHN/3", y: 10 } }).focusReading).toBe(false);
  });
});
