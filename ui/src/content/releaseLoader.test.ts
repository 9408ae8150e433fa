import { createHash } from "node:crypto";
import { describe, expect, it } from "vitest";
import { asRecord, expectField } from "./documentChecks";
import { ReleaseLoader } from "./releaseLoader";
import { memoryStore } from "./testStore";
import { VerifiedRelease } from "./verifiedRelease";

const messages = { load: "Reference annotations could not be loaded. Please retry.", integrity: "Reference annotations do not match this release. Please reload." };
const sha = (text: string) => createHash("sha256").update(text).digest("hex");
const release = (document: unknown) => {
  const record = asRecord(document, "Reference annotation release mismatch.");
  expectField(record, "releaseId", "ref-v3", "Reference annotation release mismatch.");
  return record;
};

describe("ReleaseLoader", () => {
  it("requests below the pinned release and refuses paths that leave it", async () => {
    const store = memoryStore({ "/library/reference/ref-v3/a/b.json": '{"releaseId":"ref-v3"}' });
    const loader = new ReleaseLoader({ root: "library/reference", releaseId: "ref-v3", messages, fetch: store.fetch });
    await expect(loader.load("a/b.json", release)).resolves.toEqual({ releaseId: "ref-v3" });
    for (const path of ["../x.json", "a/../../x.json", "/etc/passwd", "a//b.json", "a/b.json?x", ""]) {
      await expect(loader.load(path, release)).rejects.toThrow("Invalid content path");
    }
    expect(store.requests).toEqual(["/library/reference/ref-v3/a/b.json"]);
  });

  it("fails with the mismatch message when the release differs", async () => {
    const store = memoryStore({ "/library/reference/ref-v3/a.json": '{"releaseId":"ref-v2"}' });
    const loader = new ReleaseLoader({ root: "library/reference", releaseId: "ref-v3", messages, fetch: store.fetch });
    await expect(loader.load("a.json", release)).rejects.toThrow("Reference annotation release mismatch.");
  });

  it("makes one request for concurrent loads, and a fresh one after a failure", async () => {
    const store = memoryStore({});
    const loader = new ReleaseLoader({ root: "corpus", releaseId: "ref-v3", messages, fetch: store.fetch });
    await expect(Promise.all([loader.load("a.json", release), loader.load("a.json", release)])).rejects.toThrow(messages.load);
    expect(store.requests).toHaveLength(1);
    store.files["/corpus/ref-v3/a.json"] = '{"releaseId":"ref-v3"}';
    await expect(loader.load("a.json", release)).resolves.toEqual({ releaseId: "ref-v3" });
    expect(store.requests).toHaveLength(2);
  });

  it("does not share cancellable loads", async () => {
    const store = memoryStore({ "/corpus/ref-v3/a.json": '{"releaseId":"ref-v3"}' });
    const loader = new ReleaseLoader({ root: "corpus", releaseId: "ref-v3", messages, fetch: store.fetch });
    const signal = new AbortController().signal;
    await Promise.all([loader.load("a.json", release, { signal }), loader.load("a.json", release, { signal })]);
    expect(store.requests).toHaveLength(2);
  });
});

describe("VerifiedRelease", () => {
  const file = '{"releaseId":"ref-v3","paragraphs":[]}';
  const runtime = JSON.stringify({ releaseId: "ref-v3", files: { "a.json": sha(file) } });
  const readEntry = (document: unknown) => {
    const record = release(document);
    return { entry: record, files: new Map(Object.entries(record.files as Record<string, string>)) };
  };
  const setup = (files: Record<string, string>, pinned: string | undefined) => {
    const store = memoryStore(files);
    const loader = new ReleaseLoader({ root: "library/reference", releaseId: "ref-v3", messages, fetch: store.fetch });
    const verified = new VerifiedRelease({ loader, entryPath: "runtime.json", entrySha256: pinned, readEntry, integrityMessage: messages.integrity });
    return { store, verified };
  };

  it("verifies the entry against the pinned digest and each file against the entry", async () => {
    const { verified } = setup({ "/library/reference/ref-v3/runtime.json": runtime, "/library/reference/ref-v3/a.json": file }, sha(runtime));
    await expect(verified.load("a.json", release)).resolves.toEqual(JSON.parse(file));
  });

  it("rejects a file that differs from the digest its entry lists", async () => {
    const { verified } = setup(
      { "/library/reference/ref-v3/runtime.json": runtime, "/library/reference/ref-v3/a.json": file.replace("[]", "[1]") },
      sha(runtime),
    );
    await expect(verified.load("a.json", release)).rejects.toThrow(messages.integrity);
  });

  it("never requests a path the entry does not list, nor anything without a pinned digest", async () => {
    const listed = setup({ "/library/reference/ref-v3/runtime.json": runtime }, sha(runtime));
    await expect(listed.verified.load("b.json", release)).rejects.toThrow(messages.integrity);
    expect(listed.store.requests).toEqual(["/library/reference/ref-v3/runtime.json"]);

    const unpinned = setup({ "/library/reference/ref-v3/runtime.json": runtime }, undefined);
    await expect(unpinned.verified.entry()).rejects.toThrow(messages.integrity);
    expect(unpinned.store.requests).toEqual([]);
  });

  it("keeps a file loaded with load and reads a file afresh with loadOnce", async () => {
    const { store, verified } = setup({ "/library/reference/ref-v3/runtime.json": runtime, "/library/reference/ref-v3/a.json": file }, sha(runtime));
    for (let i = 0; i < 2; i += 1) {
      await verified.load("a.json", release);
      await verified.loadOnce("a.json", release);
    }
    expect(store.requests.filter((path) => path.endsWith("/a.json"))).toHaveLength(3);
  });

  it("words a missing entry file with the entry's own message and asks past the HTTP cache", async () => {
    const store = memoryStore({});
    const asked: RequestInit[] = [];
    const loader = new ReleaseLoader({
      root: "library/reference",
      releaseId: "ref-v3",
      messages,
      fetch: (path, init) => (asked.push(init), store.fetch(path, init)),
    });
    const entryMessages = { load: "The index is unavailable.", integrity: messages.integrity };
    const verified = new VerifiedRelease({ loader, entryPath: "runtime.json", entrySha256: sha(runtime), readEntry, integrityMessage: messages.integrity, entryMessages, entryBypassHttpCache: true });
    await expect(verified.entry()).rejects.toThrow("The index is unavailable.");
    expect(asked.map((init) => init.cache)).toEqual(["no-store"]);
  });
});
