// The index is built by the native tokenizer; queries and highlights use this one. The native
// tests write their cases to a shared table, and both must give the same values and offsets.
import { existsSync, readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { describe, expect, it } from "vitest";
import { tokenize, type Token } from "./tokenizer";

const TABLE = fileURLToPath(new URL("../../../../tests/content/index/tokenizer-cases.json", import.meta.url));

describe.skipIf(!existsSync(TABLE))("tokenize agrees with the index builder's tokenizer", () => {
  const cases = existsSync(TABLE) ? (JSON.parse(readFileSync(TABLE, "utf8")) as { text: string; tokens: Token[] }[]) : [];
  it("has cases", () => expect(cases.length).toBeGreaterThan(0));
  it.each(cases.map((entry) => [entry.text, entry.tokens] as const))("%j", (text, tokens) => {
    expect(tokenize(text)).toEqual(tokens);
  });
});
