// Start-up and the outside-link policy in Chromium against orlenta-serve.
import type { BrowserContext, Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, test } from "vitest";
import {
  closeAll,
  launchBrowser,
  openPage,
  serveFixture,
  serveSample,
  SHELL_ASSET_FOLDERS,
  type ContentServer,
} from "./harness";

const PUBLISHER_DOWNLOADS = "https://www.calvenor.invalid/downloads";

let server: ContentServer;
let browser: BrowserContext;

beforeAll(async () => {
  server = await serveFixture({ copy: [...SHELL_ASSET_FOLDERS, "corpus/original-languages-2026-10-09-v1/fonts"] });
  browser = await launchBrowser();
});
afterAll(closeAll);

interface Recorded {
  opened: unknown[][];
  invoked: unknown[][];
}

/** Records window.open and, when `host` is given, installs a desktop host bridge that records calls. */
async function recordOutsideCalls(page: Page, host?: "opens" | "fails"): Promise<void> {
  await page.addInitScript((mode) => {
    const recorded = { opened: [] as unknown[][], invoked: [] as unknown[][] };
    (window as unknown as { __recorded: typeof recorded }).__recorded = recorded;
    window.open = (...args: unknown[]) => {
      recorded.opened.push(args);
      return null;
    };
    if (mode) {
      const invoke = (command: string, args?: object) => {
        recorded.invoked.push([command, args]);
        return mode === "opens" ? Promise.resolve(null) : Promise.reject(new Error("no browser"));
      };
      Object.defineProperty(window, "__ORLENTA_HOST__", { value: Object.freeze({ invoke, selfUpdate: true }) });
    }
  }, host ?? null);
}

function recorded(page: Page): Promise<Recorded> {
  return page.evaluate(() => (window as unknown as { __recorded: Recorded }).__recorded);
}

async function addLink(page: Page, href: string): Promise<void> {
  await page.evaluate((address) => {
    const link = document.createElement("a");
    link.href = address;
    link.id = "probe";
    link.textContent = "probe link";
    document.querySelector("main")?.append(link);
  }, href);
}

describe("start-up", () => {
  test("/index.html?x=1#y becomes /?x=1#y without a reload", async () => {
    const { page, problems } = await openPage(browser);
    await page.goto(server.url("/index.html?x=1#y"));
    await page.locator("main#reading").waitFor();
    expect(page.url()).toBe(server.url("/?x=1#y"));
    const loads = await page.evaluate(() => performance.getEntriesByType("navigation").map((entry) => entry.name));
    expect(loads).toEqual([server.url("/index.html?x=1#y")]);
    expect(problems.list).toEqual([]);
  });

  test.each([
    ["/", "main#reading", "Skip to reading"],
    ["/read/JHN/3?translation=BSB", "main#reading", "Skip to reading"],
    ["/library", "main#library-results", "Skip to Library results"],
  ])("%s draws its view with skip link, masthead and imprint", async (path, main, skip) => {
    const { page, problems } = await openPage(browser);
    await page.goto(server.url(path));
    await page.locator(main).waitFor();
    expect(await page.locator(".skip-link").textContent()).toBe(skip);
    expect(await page.locator("header .brand-name").textContent()).toBe("Orlenta");
    expect(await page.getByAltText("Calvenor", { exact: true }).count()).toBe(1);
    expect(await page.locator("footer").getByText("Privacy").count()).toBe(0);
    expect(problems.list).toEqual([]);
  });
});

test("the interface faces and the Hebrew face load from the packaged releases", async () => {
  const { page, problems } = await openPage(browser);
  await page.goto(server.url("/library"));
  await page.evaluate(() => {
    const hebrew = document.createElement("span");
    hebrew.className = "hebrew-run";
    hebrew.textContent = "בְּרֵאשִׁית";
    document.querySelector("main")?.append(hebrew);
  });
  const loaded = await page.evaluate(async () => {
    await document.fonts.ready;
    await document.fonts.load('400 1em "Noto Serif Hebrew"', "ב");
    return [...document.fonts].filter((face) => face.status === "loaded").map((face) => `${face.family} ${face.weight}`);
  });
  expect(new Set(loaded)).toEqual(
    new Set(["Source Sans 3 200 900", "Source Serif 4 600", "Noto Serif Hebrew 400"]),
  );
  expect(problems.list).toEqual([]);
});

test("the skip link focuses the main region and leaves the address alone", async () => {
  const { page } = await openPage(browser);
  await page.goto(server.url("/library?view=lexicon"));
  // The interface draws after the load event; Tab before then would start from an empty body.
  await page.getByRole("link", { name: "Skip to Library results" }).waitFor({ state: "attached" });
  await page.keyboard.press("Tab");
  expect(await page.evaluate(() => document.activeElement?.textContent)).toBe("Skip to Library results");
  await page.keyboard.press("Enter");
  expect(await page.evaluate(() => document.activeElement?.id)).toBe("library-results");
  expect(page.url()).toBe(server.url("/library?view=lexicon"));
});

test.each([
  [{}, { border: "#d8ddd5", muted: "#5b665f", control: "1px", animation: "loading-pulse" }],
  [{ contrast: "more" as const }, { border: "#697a70", muted: "#35483e", control: "2px", animation: "loading-pulse" }],
  [{ reducedMotion: "reduce" as const }, { border: "#d8ddd5", muted: "#5b665f", control: "1px", animation: "none" }],
])("colour scheme and motion under %j", async (media, expected) => {
  const { page } = await openPage(browser);
  await page.emulateMedia(media);
  await page.goto(server.url("/library"));
  const seen = await page.evaluate(() => {
    const root = getComputedStyle(document.documentElement);
    const placeholder = document.createElement("div");
    placeholder.className = "loading-placeholder";
    document.body.append(placeholder);
    const button = document.createElement("button");
    document.body.append(button);
    return {
      border: root.getPropertyValue("--color-border").trim(),
      muted: root.getPropertyValue("--color-muted").trim(),
      control: getComputedStyle(button).borderTopWidth,
      animation: getComputedStyle(placeholder).animationName,
    };
  });
  expect(seen).toEqual(expected);
});

test("on a narrow window the masthead links sit under Menu, which Escape and a press outside close", async () => {
  const narrow = await launchBrowser({ width: 360, height: 740 });
  const { page } = await openPage(narrow);
  await page.goto(server.url("/library"));
  await page.getByText("Menu", { exact: true }).waitFor();
  expect(await page.getByRole("navigation", { name: "Primary", exact: true }).isVisible()).toBe(false);
  const menu = page.locator("details.compact-menu");
  await page.getByText("Menu", { exact: true }).click();
  expect(await menu.getByText("Sources & Editions").isVisible()).toBe(true);
  await page.keyboard.press("Escape");
  expect(await menu.evaluate((element) => (element as HTMLDetailsElement).open)).toBe(false);
  expect(await page.evaluate(() => document.activeElement?.textContent)).toBe("Menu");
  await page.getByText("Menu", { exact: true }).click();
  await page.mouse.click(20, 600);
  expect(await menu.evaluate((element) => (element as HTMLDetailsElement).open)).toBe(false);
});

describe("outside links", () => {
  test("a /downloads link of the app's origin opens the publisher's page and the app stays", async () => {
    const { page } = await openPage(browser);
    await recordOutsideCalls(page);
    await page.goto(server.url("/read/JHN/3"));
    await page.getByRole("navigation", { name: "Primary", exact: true }).getByText("Downloads").click();
    expect(page.url()).toBe(server.url("/read/JHN/3"));
    expect((await recorded(page)).opened).toEqual([[PUBLISHER_DOWNLOADS, "_blank", "noopener,noreferrer"]]);
  });

  test.each([
    ["https://example.org/page", [["https://example.org/page", "_blank", "noopener,noreferrer"]]],
    ["mailto:someone@example.org", []],
    ["http://example.org/page", []],
    ["tel:+100", []],
  ])("%s outside the desktop program", async (href, opened) => {
    const { page, problems } = await openPage(browser);
    await recordOutsideCalls(page);
    await page.goto(server.url("/"));
    await addLink(page, href);
    await page.click("#probe");
    expect(page.url()).toBe(server.url("/"));
    expect((await recorded(page)).opened).toEqual(opened);
    expect(problems.list).toEqual([]);
  });

  test("inside the desktop program https goes to the host's opener, mailto nowhere", async () => {
    const { page } = await openPage(browser);
    await recordOutsideCalls(page, "opens");
    await page.goto(server.url("/"));
    await addLink(page, "mailto:someone@example.org");
    await page.click("#probe");
    await page.evaluate(() => document.getElementById("probe")?.remove());
    await addLink(page, "https://example.org/page");
    await page.click("#probe");
    expect(page.url()).toBe(server.url("/"));
    const { opened, invoked } = await recorded(page);
    expect(opened).toEqual([]);
    // The update notice talks to the host as well; only the opener matters here.
    expect(invoked.filter(([command]) => command === "plugin:opener|open_url")).toEqual([
      ["plugin:opener|open_url", { url: "https://example.org/page" }],
    ]);
  });

  test("a failing host opener shows the alert and the page stays", async () => {
    const { page } = await openPage(browser);
    await recordOutsideCalls(page, "fails");
    await page.goto(server.url("/"));
    const alerts: string[] = [];
    page.on("dialog", (dialog) => {
      alerts.push(dialog.message());
      void dialog.dismiss();
    });
    await addLink(page, "https://example.org/page");
    await page.click("#probe");
    await expect.poll(() => alerts).toEqual([
      "The website could not be opened. Please try again when your browser is available.",
    ]);
    expect(page.url()).toBe(server.url("/"));
  });

  test("a /library link stays inside the app", async () => {
    const { page } = await openPage(browser);
    await page.goto(server.url("/"));
    await page.getByRole("navigation", { name: "Primary", exact: true }).getByText("Library").click();
    await page.locator("main#library-results").waitFor();
    expect(page.url()).toBe(server.url("/library"));
  });
});

describe("storage disabled", () => {
  let blocked: BrowserContext;
  beforeAll(async () => {
    blocked = await launchBrowser({ storage: "blocked" });
  });

  test.each(["/", "/library"])("%s still opens", async (path) => {
    const { page, problems } = await openPage(blocked);
    await page.goto(server.url(path));
    await page.locator("main").waitFor();
    expect(await page.evaluate(() => {
      try {
        return typeof window.localStorage;
      } catch (error) {
        return (error as Error).name;
      }
    })).toBe("SecurityError");
    expect(await page.locator("header .brand-name").isVisible()).toBe(true);
    expect(problems.list).toEqual([]);
  });
});

describe("the packaged sample content", () => {
  let sample: ContentServer;
  beforeAll(async () => {
    sample = await serveSample();
  });

  test.each(["/", "/read/JHN/3?translation=BSB", "/library", "/about/sources"])(
    "%s loads with no console error and no policy violation",
    async (path) => {
      const { page, problems } = await openPage(browser);
      await page.goto(sample.url(path));
      await page.locator("main").waitFor();
      await page.waitForLoadState("networkidle");
      expect(problems.list).toEqual([]);
    },
  );
});
