// Loading the reference release: the runtime.json chain, every message, caching and requests.
import { describe, expect, it } from "vitest";
import { releaseProfile } from "../../content/releaseProfile";
import { memoryStore } from "../../content/testStore";
import { loadBackground } from "../background/backgroundFile";
import { annotationFor, referenceFixture, sourceDigest } from "../fixtures/referenceFixture";
import { loadAbbreviations, loadAnnotations } from "./annotationFile";
import { createReferenceRelease, REFERENCE_MESSAGES, RUNTIME_PATH } from "./referenceRelease";

const TEXT = ["First paragraph.", "Second paragraph."];
const DOCUMENTS = {
  "articles/isbe/v1-test.json": annotationFor(TEXT),
  "articles/isbe/v1-other.json": annotationFor(["Another text."]),
  "articles/isbe/v1-altered.json": annotationFor(TEXT),
  "background/ROM.6.json": [{ work: "isbe", id: "v1-test", matches: [[3, 1]] }],
  "background/ROM.7.json": [{ work: "isbe", id: "v1-test", matches: "none" }],
  "lenski/ROM.6.json": annotationFor(TEXT),
};

function setup(options: Parameters<typeof referenceFixture>[1] = { unlisted: ["lenski/ROM.6.json"], altered: ["articles/isbe/v1-altered.json"] }) {
  const fixture = referenceFixture(DOCUMENTS, options);
  const store = memoryStore(fixture.files);
  return { store, release: createReferenceRelease({ fetch: store.fetch, profile: fixture.profile }) };
}

describe("reference release files", () => {
  it.each([
    ["a path runtime.json does not list", "lenski/ROM.6.json", REFERENCE_MESSAGES.unavailable, false],
    ["a listed file whose bytes differ", "articles/isbe/v1-altered.json", REFERENCE_MESSAGES.integrity, true],
    ["annotations of another text", "articles/isbe/v1-other.json", REFERENCE_MESSAGES.otherSource, true],
  ])("%s fails with its sentence", async (_case, path, message, requested) => {
    const { store, release } = setup();
    await expect(loadAnnotations(release, path, sourceDigest(TEXT))).rejects.toThrow(message);
    expect(store.requests.some((request) => request.endsWith(path))).toBe(requested);
  });

  it("loads runtime.json once and every other file anew", async () => {
    const { store, release } = setup();
    await loadAnnotations(release, "articles/isbe/v1-test.json", sourceDigest(TEXT));
    const file = await loadAnnotations(release, "articles/isbe/v1-test.json", sourceDigest(TEXT));
    expect(file.blocks).toHaveLength(2);
    expect(store.requests.filter((path) => path === RUNTIME_PATH)).toHaveLength(1);
    expect(store.requests.filter((path) => path.endsWith("v1-test.json"))).toHaveLength(2);
  });

  it("tries a failed runtime.json again on the next request", async () => {
    const { store, release } = setup();
    const runtime = store.files[RUNTIME_PATH]!;
    delete store.files[RUNTIME_PATH];
    await expect(loadAnnotations(release, "articles/isbe/v1-test.json", sourceDigest(TEXT))).rejects.toThrow(REFERENCE_MESSAGES.load);
    store.files[RUNTIME_PATH] = runtime;
    await expect(loadAnnotations(release, "articles/isbe/v1-test.json", sourceDigest(TEXT))).resolves.toBeTruthy();
    expect(store.requests.filter((path) => path === RUNTIME_PATH)).toHaveLength(2);
  });

  it.each([
    ["a runtime.json that is not the pinned one", (files: Record<string, string | Uint8Array>) => (files[RUNTIME_PATH] = `${files[RUNTIME_PATH] as string} `), REFERENCE_MESSAGES.integrity],
    ["a listed file that is missing", (files: Record<string, string | Uint8Array>) => delete files[Object.keys(files).find((path) => path.endsWith("v1-test.json"))!], REFERENCE_MESSAGES.load],
  ])("%s", async (_case, change, message) => {
    const { store, release } = setup();
    change(store.files);
    await expect(loadAnnotations(release, "articles/isbe/v1-test.json", sourceDigest(TEXT))).rejects.toThrow(message);
  });

  it("requests nothing when the build does not hold the release", async () => {
    const store = memoryStore({});
    const release = createReferenceRelease({ fetch: store.fetch, profile: { ...releaseProfile, digests: {} } });
    expect(release.installed).toBe(false);
    await expect(loadAnnotations(release, "articles/isbe/v1-test.json", sourceDigest(TEXT))).rejects.toThrow(REFERENCE_MESSAGES.unavailable);
    expect(store.requests).toEqual([]);
  });

  it("cancels a load", async () => {
    const { release } = setup();
    const controller = new AbortController();
    controller.abort();
    await expect(loadAnnotations(release, "articles/isbe/v1-test.json", sourceDigest(TEXT), controller.signal)).rejects.toThrow();
  });

  it("has no abbreviation table when runtime.json lists none", async () => {
    const { store, release } = setup();
    await expect(loadAbbreviations(release)).rejects.toThrow(REFERENCE_MESSAGES.unavailable);
    expect(store.requests).toEqual([RUNTIME_PATH]);
  });
});

describe("background files", () => {
  it.each([
    ["a listed chapter", "ROM.6", [{ work: "isbe", id: "v1-test", matches: [[3, 1]] }]],
    ["a chapter without citations", "ROM.8", []],
  ])("%s", async (_case, key, rows) => {
    const { release } = setup();
    expect(await loadBackground(release, key)).toEqual(rows);
  });

  it("refuses rows of another shape", async () => {
    const { release } = setup();
    await expect(loadBackground(release, "ROM.7")).rejects.toThrow(REFERENCE_MESSAGES.integrity);
  });
});
