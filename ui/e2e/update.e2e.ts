// The update notice in Chromium against orlenta-serve, with a fake desktop host injected before the
// interface starts (the real host is exercised by the native updater tests).
import type { BrowserContext, Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, test } from "vitest";
import { closeAll, launchBrowser, openPage, serveFixture, SHELL_ASSET_FOLDERS, type ContentServer } from "./harness";

const LAST_CHECK_KEY = "orlnt-desktop-update-last-check";
const HOUR = 3_600_000;

let server: ContentServer;
let browser: BrowserContext;

beforeAll(async () => {
  server = await serveFixture({ copy: [...SHELL_ASSET_FOLDERS, "corpus/original-languages-2026-10-09-v1/fonts"] });
  browser = await launchBrowser();
});
afterAll(closeAll);

interface FakeHostOptions {
  /** What "plugin:updater|check" answers: an update record or null. */
  update: object | null;
  /** Stored last-check time, as hours before now; absent for never. */
  lastCheckHoursAgo?: number;
}

/**
 * Installs a fake host bridge at document start. It records every call in `__hostCalls`; the
 * download sends Started (2000 bytes) and one Progress of 500 bytes, then waits for
 * `__finishDownload()`.
 */
async function installFakeHost(page: Page, options: FakeHostOptions): Promise<void> {
  await page.addInitScript(
    ({ update, lastCheck, key }) => {
      if (lastCheck !== null) localStorage.setItem(key, String(Date.now() - lastCheck));
      const calls: string[] = [];
      let finish: () => void = () => undefined;
      const answers: Record<string, (args: Record<string, unknown>) => unknown> = {
        "plugin:app|version": () => "4.7.1",
        "plugin:updater|check": () => update,
        "plugin:updater|download_and_install": (args) => {
          const onEvent = args.onEvent as (message: unknown) => void;
          onEvent({ event: "Started", data: { contentLength: 2000 } });
          onEvent({ event: "Progress", data: { chunkLength: 500 } });
          return new Promise((done) => {
            finish = () => {
              onEvent({ event: "Finished" });
              done(null);
            };
          });
        },
        "plugin:resources|close": () => null,
        "plugin:process|restart": () => null,
      };
      const invoke = async (command: string, args?: object) => {
        calls.push(command);
        const answer = answers[command];
        if (!answer) throw new Error(`${command} is not allowed.`);
        return answer((args ?? {}) as Record<string, unknown>);
      };
      Object.assign(window, { __hostCalls: calls, __finishDownload: () => finish() });
      Object.defineProperty(window, "__ORLENTA_HOST__", { value: Object.freeze({ invoke, selfUpdate: true }) });
    },
    { update: options.update, lastCheck: options.lastCheckHoursAgo === undefined ? null : options.lastCheckHoursAgo * HOUR, key: LAST_CHECK_KEY },
  );
}

function hostCalls(page: Page): Promise<string[]> {
  return page.evaluate(() => (window as unknown as { __hostCalls: string[] }).__hostCalls);
}

const RECORD = { rid: 1, currentVersion: "4.7.1", version: "4.8.0", date: null, body: "Faster search.", rawJson: {} };

describe("the update notice", () => {
  test("is absent outside the desktop program", async () => {
    const { page, problems } = await openPage(browser);
    await page.goto(server.url("/library"));
    await page.locator("main").waitFor();
    expect(await page.getByRole("complementary", { name: "Application updates" }).count()).toBe(0);
    expect(await page.evaluate((key) => localStorage.getItem(key), LAST_CHECK_KEY)).toBeNull();
    expect(problems.list).toEqual([]);
  });

  test("checks quietly at start, then downloads with progress and restarts", async () => {
    const { page, problems } = await openPage(browser);
    await installFakeHost(page, { update: RECORD });
    await page.goto(server.url("/library"));
    const area = page.getByRole("complementary", { name: "Application updates" });
    await area.getByText("Orlenta 4.8.0 is available.").waitFor();
    expect(await area.getAttribute("data-open")).toBe("true");
    expect(await area.textContent()).toContain("Faster search.");
    expect(Number(await page.evaluate((key) => localStorage.getItem(key), LAST_CHECK_KEY))).toBeGreaterThan(0);

    await area.getByRole("button", { name: "Download and install" }).click();
    await area.getByRole("progressbar").getByText("25%").waitFor();
    expect(await area.textContent()).toContain("Downloading verified update…");

    await page.evaluate(() => (window as unknown as { __finishDownload(): void }).__finishDownload());
    await area.getByText("Update installed. Restarting…").waitFor();
    await page.waitForFunction(() =>
      (window as unknown as { __hostCalls: string[] }).__hostCalls.includes("plugin:process|restart"),
    );
    expect(problems.list).toEqual([]);
  });

  test("23 hours after a check it stays quiet; a manual check says it is up to date", async () => {
    const { page, problems } = await openPage(browser);
    await installFakeHost(page, { update: null, lastCheckHoursAgo: 23 });
    await page.goto(server.url("/library"));
    const area = page.getByRole("complementary", { name: "Application updates" });
    await area.getByText("Check for updates · 4.7.1").waitFor();
    expect(await hostCalls(page)).toEqual(["plugin:app|version"]);

    await area.getByRole("button", { name: "Check for updates" }).click();
    await area.getByText("Orlenta 4.7.1 is up to date.").waitFor();
    await area.getByRole("button", { name: "Close" }).click();
    await area.getByRole("button", { name: "Check for updates" }).waitFor();
    expect(await hostCalls(page)).toEqual(["plugin:app|version", "plugin:updater|check"]);
    expect(problems.list).toEqual([]);
  });
});
