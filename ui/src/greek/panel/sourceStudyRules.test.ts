// Which study a source chapter's address opens, and the addresses its buttons write.
import { describe, expect, it } from "vitest";
import { openSourceStudy, sourceStudyAddress } from "./sourceStudyRules";

describe("source chapter studies", () => {
  it.each([
    ["panel=hebrew", "PSA", false, "hebrew"],
    ["panel=hebrew", "MAT", false, null],
    ["panel=hebrew", "TOB", false, null],
    ["panel=greek", "PSA", false, null],
    ["panel=greek", "PSA", true, "greek"],
    ["parallel=1", "PSA", true, "greek"],
    ["parallel=1", "PSA", false, null],
    ["", "PSA", true, null],
  ] as const)("%s in %s (Greek offered: %s) opens %s", (query, book, offersGreek, expected) => {
    expect(openSourceStudy(new URLSearchParams(query), { book, offersGreek })).toBe(expected);
  });

  it.each([
    ["?translation=CVUL&parallel=1", "hebrew", "?translation=CVUL&panel=hebrew"],
    ["?translation=CVUL&panel=compare", "hebrew", "?translation=CVUL&panel=hebrew"],
    ["?translation=CVUL&panel=hebrew&hebrewToken=1&token=2&parallel=1&hebrewChapter=3", null, "?translation=CVUL&hebrewChapter=3"],
  ] as const)("%s with %s", (search, mode, expected) => {
    expect(sourceStudyAddress("/read/PSA/119", search, mode)).toBe(`/read/PSA/119${expected}`);
  });
});
