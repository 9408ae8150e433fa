// Building a 12-range, 120-verse New Testament packet in BSB, YLT, N1904 and RP2018 with NT/OT
// connections and Gospel parallels, from the click on "Build packet preview" to the frame after the
// preview is in the page; the peer is the same builder with the related material off (the passage
// loaders and the document alone on the packet's own readings). Each build in a fresh page; the two
// alternate. Prints medians; asserts nothing about time. ORLENTA_BENCH_ROUNDS (default 5).
import type { Page } from "playwright-core";
import { afterAll, expect, test } from "vitest";
import { closeAll, launchBrowser, serveSample } from "../harness";
import { median } from "./measure";

afterAll(closeAll);

const REFERENCE = Array.from({ length: 12 }, (_, index) => `John ${index + 1}:1–10`).join("; ");

function storedOptions(related: boolean): string {
  return JSON.stringify({
    schemaVersion: 2,
    options: {
      title: "Bench packet",
      reference: REFERENCE,
      editionIds: ["BSB", "YLT", "N1904", "RP2018"],
      explanations: false,
      relatedConnections: related,
      relatedParallels: related,
      relatedGreek: false,
      relatedHebrew: false,
      publisherNotes: true,
      resourceLinks: false,
      writingSpace: false,
      relatedCommentary: false,
    },
  });
}

async function timedBuild(page: Page): Promise<number> {
  return page.evaluate(
    () =>
      new Promise<number>((resolve) => {
        const button = [...document.querySelectorAll("button")].find((item) => item.textContent === "Build packet preview");
        const start = performance.now();
        const observer = new MutationObserver(() => {
          if (document.querySelector(".packet-preview .packet-sources") === null) return;
          observer.disconnect();
          requestAnimationFrame(() => requestAnimationFrame(() => resolve(performance.now() - start)));
        });
        observer.observe(document.body, { childList: true, subtree: true });
        button?.click();
      }),
  );
}

test("packet build against the passage loaders alone", { timeout: 1_800_000 }, async () => {
  const server = await serveSample();
  const context = await launchBrowser();
  const rounds = Number(process.env.ORLENTA_BENCH_ROUNDS ?? 5);
  const times: Record<"packet" | "peer", number[]> = { packet: [], peer: [] };
  for (let round = 0; round <= rounds; round += 1) {
    for (const kind of ["packet", "peer"] as const) {
      const page = await context.newPage();
      await page.goto(server.url("/library"));
      await page.evaluate((text) => localStorage.setItem("orl-study-packet-v2", text), storedOptions(kind === "packet"));
      await page.goto(server.url("/library?view=packets"));
      await page.getByRole("button", { name: "Build packet preview" }).waitFor();
      const elapsed = await timedBuild(page);
      expect(await page.locator(".packet-sources li").count()).toBe(48);
      // The first round warms the HTTP cache and is not counted.
      if (round > 0) times[kind].push(elapsed);
      await page.close();
    }
  }
  const packet = median(times.packet);
  const peer = median(times.peer);
  console.log(`packet ${packet.toFixed(0)} ms · peer ${peer.toFixed(0)} ms · ratio ${(packet / peer).toFixed(2)}`);
});
