import { createHash } from "node:crypto";
import { gzipSync } from "node:zlib";
import { describe, expect, it, vi } from "vitest";
import { ContentError } from "./contentError";
import { loadDocument } from "./loadDocument";
import { memoryStore } from "./testStore";

const messages = { load: "Abbott-Smith could not be loaded.", integrity: "Reference annotations do not match this release. Please reload." };
const body = JSON.stringify({ releaseId: "r-v1", entries: [1, 2] });
const digest = createHash("sha256").update(body).digest("hex");
const identity = (document: unknown) => document;

describe("loadDocument", () => {
  it("resolves to the checked document", async () => {
    const store = memoryStore({ "/f/r-v1/a.json": body });
    const document = await loadDocument("/f/r-v1/a.json", { messages, check: identity, fetch: store.fetch });
    expect(document).toEqual({ releaseId: "r-v1", entries: [1, 2] });
  });

  it.each([
    ["a status that is not a success", {}],
    ["a body that is not JSON (the start document)", { "/f/r-v1/a.json": "<!doctype html>" }],
  ])("fails with the family's load message on %s", async (_case, files) => {
    const store = memoryStore(files);
    await expect(loadDocument("/f/r-v1/a.json", { messages, check: identity, fetch: store.fetch })).rejects.toThrow(
      new ContentError(messages.load),
    );
  });

  it("verifies the digest of the raw bytes before parsing", async () => {
    const store = memoryStore({ "/f/r-v1/a.json": body });
    const document = await loadDocument("/f/r-v1/a.json", { messages, check: identity, expectedSha256: digest, fetch: store.fetch });
    expect(document).toEqual(JSON.parse(body));
  });

  it("rejects bytes one bit away from the expected digest without parsing them", async () => {
    const bytes = new TextEncoder().encode(body);
    bytes[2] = (bytes[2] ?? 0) ^ 1;
    const store = memoryStore({ "/f/r-v1/a.json": bytes });
    const check = vi.fn(identity);
    await expect(
      loadDocument("/f/r-v1/a.json", { messages, check, expectedSha256: digest, fetch: store.fetch }),
    ).rejects.toThrow(messages.integrity);
    expect(check).not.toHaveBeenCalled();
  });

  it.each([digest.toUpperCase(), digest.slice(1), ""])("refuses a malformed expected digest %#", async (expected) => {
    const store = memoryStore({ "/f/r-v1/a.json": body });
    await expect(
      loadDocument("/f/r-v1/a.json", { messages, check: identity, expectedSha256: expected, fetch: store.fetch }),
    ).rejects.toThrow(messages.integrity);
  });

  it("passes the family's identity failure through", async () => {
    const store = memoryStore({ "/f/r-v1/a.json": body });
    const check = () => {
      throw new ContentError("Abbott-Smith release mismatch.");
    };
    await expect(loadDocument("/f/r-v1/a.json", { messages, check, fetch: store.fetch })).rejects.toThrow(
      "Abbott-Smith release mismatch.",
    );
  });

  it("rejects a cancelled load with the abort reason, not a user message", async () => {
    const store = memoryStore({ "/f/r-v1/a.json": body });
    const controller = new AbortController();
    controller.abort();
    const load = loadDocument("/f/r-v1/a.json", { messages, check: identity, signal: controller.signal, fetch: store.fetch });
    await expect(load).rejects.toMatchObject({ name: "AbortError" });
    expect(store.requests).toEqual([]);
  });
});

describe("loadDocument without a digest service", () => {
  it("refuses a digest-verified file instead of showing it unverified", async () => {
    const store = memoryStore({ "/f/r-v1/a.json": body });
    const subtle = vi.spyOn(crypto.subtle, "digest").mockRejectedValue(new TypeError("insecure context"));
    try {
      await expect(
        loadDocument("/f/r-v1/a.json", { messages, check: identity, expectedSha256: digest, fetch: store.fetch }),
      ).rejects.toThrow(messages.integrity);
    } finally {
      subtle.mockRestore();
    }
  });
});

describe("loadDocument of a gzip-compressed .bin file", () => {
  const packed = gzipSync(body);
  const packedDigest = createHash("sha256").update(packed).digest("hex");

  it("verifies the stored bytes, then decompresses and parses them", async () => {
    const store = memoryStore({ "/f/r-v1/a.bin": packed });
    const document = await loadDocument("/f/r-v1/a.bin", { messages, check: identity, expectedSha256: packedDigest, fetch: store.fetch });
    expect(document).toEqual(JSON.parse(body));
  });

  it.each([
    ["the digest of the decompressed bytes", digest, messages.integrity],
    ["bytes that are not gzip", undefined, messages.load],
  ])("refuses %s", async (_case, expectedSha256, message) => {
    const store = memoryStore({ "/f/r-v1/a.bin": expectedSha256 === undefined ? body : packed });
    await expect(
      loadDocument("/f/r-v1/a.bin", { messages, check: identity, fetch: store.fetch, ...(expectedSha256 ? { expectedSha256 } : {}) }),
    ).rejects.toThrow(new ContentError(message));
  });
});
