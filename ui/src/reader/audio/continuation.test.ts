import { expect, test } from "vitest";
import { nextAudioChapter } from "./continuation";

test.each([
  ["JHN", 3, "/read/JHN/4?translation=BSB"],
  ["2JN", 1, "/read/3JN/1?translation=BSB"],
  ["MAL", 4, "/read/MAT/1?translation=BSB"],
  ["JUD", 1, "/read/REV/1?translation=BSB"],
])("after %s %i comes %s", (book, chapter, address) => {
  expect(nextAudioChapter(book, chapter)?.address).toBe(address);
});

test("after Revelation 22 nothing follows", () => {
  expect(nextAudioChapter("REV", 22)).toBeNull();
});
