// Printing the study packet: Chromium's PDF of the builder page read back with poppler-utils.
import { execFileSync } from "node:child_process";
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import type { Page } from "playwright-core";
import { describe, expect, test } from "vitest";
import { makeTempDir, openPage, sampleSession } from "./harness";

const sample = sampleSession();

/** The text of each page of a PDF. */
function pdfPages(pdf: Buffer): string[] {
  const file = join(makeTempDir("packet-pdf"), "packet.pdf");
  writeFileSync(file, pdf);
  return execFileSync("pdftotext", ["-layout", file, "-"], { encoding: "utf8" }).split("\f").filter((page) => page.trim() !== "");
}

/** Grey levels of page 1 at 72 dpi: every pixel of the rendered page as one byte. */
function pageGreys(pdf: Buffer): { width: number; height: number; pixels: Buffer } {
  const dir = makeTempDir("packet-ppm");
  const file = join(dir, "packet.pdf");
  writeFileSync(file, pdf);
  execFileSync("pdftoppm", ["-f", "1", "-l", "1", "-r", "72", "-gray", file, join(dir, "page")]);
  const bytes = readFileSync(join(dir, "page-1.pgm"));
  const header = /^P5\s+(\d+)\s+(\d+)\s+255\s/.exec(bytes.subarray(0, 40).toString("latin1"));
  if (header === null) throw new Error("not a PGM file");
  const width = Number(header[1]);
  const height = Number(header[2]);
  return { width, height, pixels: bytes.subarray(header[0].length) };
}

async function builtPacket(address: string): Promise<Page> {
  const { page } = await openPage(sample.browser);
  await page.goto(sample.server.url(address));
  await page.getByRole("button", { name: "Build packet preview" }).click();
  await page.getByRole("article", { name: "Study packet preview" }).waitFor();
  return page;
}

describe("printing the study packet", () => {
  test("only the preview prints, inside an 18 mm blank band, without a page ending on a heading", async () => {
    const page = await builtPacket("/library?view=packets&passage=JHN.3.1-JHN.3.36&packetEdition=BSB");
    await page.getByLabel("Space for handwritten notes").check();
    await page.getByRole("button", { name: "Build packet preview" }).click();
    await page.getByRole("article", { name: "Study packet preview" }).waitFor();
    const pdf = await page.pdf({ format: "Letter", preferCSSPageSize: true });
    const pages = pdfPages(pdf);
    const text = pages.join("\n");
    expect(text).toContain("Scripture & edition readings");
    expect(text).toContain("Sources & editions");
    for (const hidden of ["Printable study packets", "Build packet preview", "Packet title", "Library"]) expect(text).not.toContain(hidden);
    for (const sheet of pages.slice(0, -1)) {
      const lines = sheet.trimEnd().split("\n");
      expect(lines.at(-1)?.trim()).not.toMatch(/^(John 3:\d+(–\d+)?|Scripture & edition readings|Space for handwritten notes)$/);
    }
    const { width, height, pixels } = pageGreys(pdf);
    const band = Math.floor((18 / 25.4) * 72) - 2;
    for (let y = 0; y < height; y += 1) {
      for (let x = 0; x < width; x += 1) {
        if (x < band || y < band || x >= width - band || y >= height - band) expect(pixels[y * width + x]).toBe(255);
      }
    }
    await page.close();
  });

  test("before a preview only the not-ready message prints", async () => {
    const { page } = await openPage(sample.browser);
    await page.goto(sample.server.url("/library?view=packets"));
    await page.getByRole("heading", { name: "Printable study packets" }).waitFor();
    const text = pdfPages(await page.pdf({ format: "Letter" })).join("\n").replace(/\s+/g, " ").trim();
    expect(text).toBe(
      "Build a complete study packet preview before printing. No Scripture or study material has been prepared for this printout.",
    );
    await page.close();
  });
});
