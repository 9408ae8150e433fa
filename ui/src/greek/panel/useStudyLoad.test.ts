import { describe, expect, it, vi } from "vitest";
import type { PanelMode } from "../../reader/readerAddress";
import type { ReferenceRange } from "../../scripture/references";
import type { StudyModeContent } from "./studyModes";
import { prepareStudyLoad } from "./useStudyLoad";

const JOHN_6_1_7_9: ReferenceRange[] = [{ start: "JHN.6.1", end: "JHN.7.9" }];
const JOHN_6_1_7_10: ReferenceRange[] = [{ start: "JHN.6.1", end: "JHN.7.10" }];

describe("starting the panel's load with the reader's", () => {
  it.each<[string, PanelMode, readonly ReferenceRange[], boolean]>([
    ["Greek over 80 verses", "greek", JOHN_6_1_7_9, true],
    ["Greek over 81 verses (the limit message instead)", "greek", JOHN_6_1_7_10, false],
    ["a mode that loads its own content", "hebrew", JOHN_6_1_7_9, false],
    ["a mode not in this build", "notes", JOHN_6_1_7_9, false],
  ])("%s", (_case, mode, ranges, started) => {
    const prepare = vi.fn(async () => []);
    const content = { Content: () => null, load: async () => [], prepare } satisfies StudyModeContent;
    prepareStudyLoad(mode, ranges, { greek: content, hebrew: content });
    expect(prepare.mock.calls).toEqual(started ? [[{ ranges, source: null }]] : []);
  });

  it("leaves a failure to the panel's own load: a panel never drawn leaves nothing unhandled", async () => {
    let calls = 0;
    // A plain function: a spy would read the promise itself.
    const prepare = () => {
      calls += 1;
      return Promise.reject(new Error("The local analysis data could not be loaded."));
    };
    prepareStudyLoad("greek", JOHN_6_1_7_9, { greek: { Content: () => null, load: prepare, prepare } });
    await new Promise((settled) => setTimeout(settled));
    expect(calls).toBe(1);
  });
});
