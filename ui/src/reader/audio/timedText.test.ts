import { createHash } from "node:crypto";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { afterEach, expect, test } from "vitest";
import { timedTextSha256 } from "../../../scripts/write-release-profile.mjs";

const roots: string[] = [];
afterEach(() => {
  for (const root of roots.splice(0)) rmSync(root, { recursive: true, force: true });
});

function tree(chapters: Record<string, object>): string {
  const root = mkdtempSync(join(tmpdir(), "orlenta-timed-text-"));
  roots.push(root);
  for (const [path, chapter] of Object.entries(chapters)) {
    mkdirSync(dirname(join(root, path)), { recursive: true });
    writeFileSync(join(root, path), JSON.stringify(chapter));
  }
  return root;
}

test("the digest of the timed text: verse id and text of each verse, New Testament first, blank segments left out", () => {
  const root = tree({
    "corpus/bsb-ot-2026-10-07-v1/GEN/1.json": { segments: [{ id: "GEN.1.1", text: "In the beginning" }] },
    "corpus/bsb-2026-09-05-m2-v1/3JN/1.json": {
      segments: [
        { id: "3JN.1.1", sourceRef: "3JN.1.1", text: "The elder," },
        { id: "3JN.1.14-part", sourceRef: "3JN.1.14", text: "Peace to you." },
        { id: "3JN.1.15", text: " " },
      ],
    },
    "corpus/ylt-2026-09-05-m2-v1/3JN/1.json": { segments: [{ id: "3JN.1.1", text: "The elder" }] },
  });
  const expected = createHash("sha256").update("3JN.1.1\tThe elder,\n3JN.1.14\tPeace to you.\nGEN.1.1\tIn the beginning\n").digest("hex");
  expect(timedTextSha256(root)).toBe(expected);
});

test("no digest without BSB text", () => {
  expect(timedTextSha256(tree({ "corpus/ylt-2026-09-05-m2-v1/3JN/1.json": { segments: [{ id: "3JN.1.1", text: "The elder" }] } }))).toBeNull();
});
