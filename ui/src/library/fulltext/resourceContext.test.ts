import { describe, expect, it } from "vitest";
import { loadResourceContext } from "./resourceContext";
import { SEARCH_MESSAGES } from "./searchMessages";
import { fixtureRelease, RELEASE_DIR } from "./testRelease";

const release = fixtureRelease({
  kd: [{ local: "GEN:1", title: "Genesis · source chapter group 1", blocks: ["In the beginning.", "The earth."], book: "GEN" }],
});

describe("loadResourceContext", () => {
  it("reads the document and its blocks afresh at every opening", async () => {
    const { store, manifestSha256 } = release.pack();
    const open = () => loadResourceContext("kd:GEN:1", 2, new AbortController().signal, { manifestSha256, fetch: store.fetch });
    const context = await open();
    expect([context.doc.title, context.blocks.map((block) => block.text), context.match]).toEqual([
      "Genesis · source chapter group 1",
      ["Genesis · source chapter group 1", "In the beginning.", "The earth."],
      2,
    ]);
    await open();
    expect(store.requests.filter((path) => path === `${RELEASE_DIR}/text/kd.bin`)).toHaveLength(2);
  });

  it.each([
    ["nt:GEN:1", 0, SEARCH_MESSAGES.unknownResource],
    ["kd", 0, SEARCH_MESSAGES.unknownResource],
    ["kd:GEN:2", 0, SEARCH_MESSAGES.resourceUnavailable],
    ["kd:GEN:1", 3, SEARCH_MESSAGES.paragraphUnavailable],
    ["kd:GEN:1", Number.NaN, SEARCH_MESSAGES.paragraphUnavailable],
  ])("%s at block %d fails with its message", async (resource, match, message) => {
    const { store, manifestSha256 } = release.pack();
    await expect(loadResourceContext(resource, match, new AbortController().signal, { manifestSha256, fetch: store.fetch })).rejects.toThrow(message);
  });

  it("refuses an excerpt shard of another release as an unavailable paragraph", async () => {
    const tampered = fixtureRelease({ kd: [{ local: "GEN:1", title: "Genesis", blocks: ["x"] }] });
    (tampered.documents.get("text/kd.bin") as { releaseId: string }).releaseId = "other-v1";
    const { store, manifestSha256 } = tampered.pack();
    await expect(loadResourceContext("kd:GEN:1", 0, new AbortController().signal, { manifestSha256, fetch: store.fetch })).rejects.toThrow(
      SEARCH_MESSAGES.paragraphUnavailable,
    );
  });
});
