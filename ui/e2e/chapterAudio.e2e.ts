// Chapter audio in Chromium: the online test build (offline flag off) with a media release the
// tests make from the BSB text, served below /media/ as the website would; and the desktop build,
// which offers no audio and asks for nothing below /media/.
import { mkdirSync } from "node:fs";
import { join, resolve } from "node:path";
import type { BrowserContext, CDPSession, Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, test } from "vitest";
import { closeAll, launchBrowser, openPage, serveFixture, SHELL_ASSET_FOLDERS, UI_DIR, UI_ONLINE_TEST_DIR, type ContentServer } from "./harness";
import { makeMediaRelease, mediaVariant, serveMedia, type MediaRelease } from "./audio/mediaFixture";
import { readerSettled } from "./fixtures/reader/pages";

const NT = "corpus/bsb-2026-09-05-m2-v1";
const TREE = { copy: [...SHELL_ASSET_FOLDERS, `${NT}/2JN`, `${NT}/3JN`, "corpus/ylt-2026-09-05-m2-v1/2JN"] };
const TWO_JOHN = "/read/2JN/1?translation=BSB";
const THREE_JOHN = "/read/3JN/1?translation=BSB";

/** Screenshots to look at, kept out of the repository. */
const SHOTS_DIR = resolve(UI_DIR, "../e2e/out/chapter-audio");

let media: MediaRelease;
let online: ContentServer;

beforeAll(async () => {
  media = makeMediaRelease([
    ["2JN", 1],
    ["3JN", 1],
  ]);
  online = await serveFixture(TREE, UI_ONLINE_TEST_DIR);
  mkdirSync(SHOTS_DIR, { recursive: true });
});
afterAll(closeAll);

const timingsOf = (reference: string) => media.chapters.find((chapter) => chapter.reference === reference)!.timings;
const pathAndQuery = (page: Page) => page.evaluate(() => location.pathname + location.search);
const toggle = (page: Page, title: string) => page.locator(`article[aria-label="${title}"] .audio-toggle`);
const audio = (page: Page, title: string) => page.getByLabel(`Audio for ${title}`, { exact: true });

async function openReader(context: BrowserContext, release: MediaRelease | null, path = TWO_JOHN) {
  const { page, problems } = await openPage(context);
  const asked = await serveMedia(page, online.origin, release);
  await page.goto(online.url(path));
  await readerSettled(page);
  return { page, problems, asked };
}

/** Waits until the marked verse is the one the recording's time falls in, and returns it. */
async function markedVerseFollows(page: Page, title: string, timings: Record<string, { start: number; end: number }>, after: number): Promise<string> {
  const handle = await page.waitForFunction(
    ([label, table, from]) => {
      const element = document.querySelector<HTMLAudioElement>(`audio[aria-label="${label}"]`);
      if (!element || element.currentTime <= from) return null;
      const time = element.currentTime;
      const expected = Object.entries(table).find(([, timing]) => timing.start <= time && time < timing.end)?.[0];
      const marked = document.querySelector("sup.verse-number[data-audio-current='true']")?.id;
      return expected !== undefined && marked === expected ? marked : null;
    },
    [`Audio for ${title}`, timings, after] as const,
  );
  return (await handle.jsonValue()) as string;
}

describe("online build, autoplay allowed", () => {
  let context: BrowserContext;
  beforeAll(async () => {
    context = await launchBrowser({ args: ["--autoplay-policy=no-user-gesture-required"] });
  });

  test("the online build offers audio for BSB only", async () => {
    const { page } = await openReader(context, media, "/read/2JN/1?translation=YLT");
    expect(await page.locator("article.chapter").count()).toBe(1);
    expect(await page.getByRole("button", { name: "Listen to chapter" }).count()).toBe(0);
  });

  test("the toggle opens the player; the recording plays and the marked verse follows it; seeking moves it", async () => {
    const { page, problems } = await openReader(context, media);
    const button = toggle(page, "2 John 1");
    expect(await button.textContent()).toBe("Listen to chapter");
    expect(await button.getAttribute("aria-expanded")).toBe("false");
    await button.click();
    expect(await button.textContent()).toBe("Close audio");
    expect(await button.getAttribute("aria-expanded")).toBe("true");
    const recording = audio(page, "2 John 1");
    await recording.waitFor();
    expect(await page.locator(".audio-credit").textContent()).toBe("Varlo · CC0 1.0");
    expect(await page.locator(".audio-seek option").count()).toBe(1 + 13);
    // Metadata only until played: the element has its length, and no verse is marked yet.
    await page.waitForFunction(() => (document.querySelector("audio")?.readyState ?? 0) >= 1);
    expect(await page.locator("[data-audio-current]").count()).toBe(0);

    const timings = timingsOf("2JN.1");
    await recording.evaluate((element: HTMLAudioElement) => element.play());
    expect(await markedVerseFollows(page, "2 John 1", timings, timings["2JN.1.2"]!.start)).not.toBe("2JN.1.1");
    await recording.evaluate((element: HTMLAudioElement) => element.pause());

    await page.getByLabel("Verse", { exact: true }).selectOption("2JN.1.10");
    await page.getByRole("button", { name: "Seek to verse" }).click();
    await page.waitForFunction(() => document.querySelector("sup.verse-number[data-audio-current='true']")?.id === "2JN.1.10");
    expect(await recording.evaluate((element: HTMLAudioElement) => element.currentTime)).toBeCloseTo(timings["2JN.1.10"]!.start, 2);
    await page.locator("article.chapter").screenshot({ path: join(SHOTS_DIR, "chapter-audio-seeking.png") });

    await button.click();
    expect(await audio(page, "2 John 1").count()).toBe(0);
    expect(await page.locator("[data-audio-current]").count()).toBe(0);
    expect(problems.list).toEqual([]);
    await page.close();
  });

  test("continuous playback goes on to 3 John 1 as a new history entry and plays it by itself", async () => {
    const { page, problems } = await openReader(context, media);
    const entries = await page.evaluate(() => history.length);
    await toggle(page, "2 John 1").click();
    await page.getByLabel("Continuous playback").check();
    expect(await page.evaluate(() => localStorage.getItem("orlnt-continuous-audio"))).toBe("true");
    const recording = audio(page, "2 John 1");
    await page.waitForFunction(() => (document.querySelector("audio")?.readyState ?? 0) >= 1);
    // Near the end rather than the whole chapter: the end, not the listening, is under test.
    await recording.evaluate((element: HTMLAudioElement) => {
      element.currentTime = Math.max(0, element.duration - 0.5);
      return element.play();
    });
    await page.waitForFunction((address) => location.pathname + location.search === address, THREE_JOHN);
    expect(await page.evaluate(() => history.length)).toBe(entries + 1);
    await audio(page, "3 John 1").waitFor();
    expect(await toggle(page, "3 John 1").textContent()).toBe("Close audio");
    await page.waitForFunction(() => {
      const element = document.querySelector("audio");
      return element !== null && !element.paused && element.currentTime > 0;
    });
    expect(await page.locator(".audio-notice[role=status]").count()).toBe(0);

    await page.goBack();
    await page.waitForFunction(() => document.querySelector("article")?.getAttribute("aria-label") === "2 John 1");
    expect(await pathAndQuery(page)).toBe(TWO_JOHN);
    expect(await page.locator("audio").count()).toBe(0);
    expect(problems.list).toEqual([]);
    await page.close();
  });

  test("without the media release: unavailable, and Retry audio loads again", async () => {
    const { page } = await openReader(context, null);
    await toggle(page, "2 John 1").click();
    const alert = page.locator(".chapter-audio").getByRole("alert");
    await alert.waitFor();
    expect(await alert.textContent()).toBe("Chapter audio is unavailable. Audio data could not be loaded. Retry audio");
    expect(await page.locator("audio").count()).toBe(0);
    await page.locator(".chapter-audio").screenshot({ path: join(SHOTS_DIR, "chapter-audio-unavailable.png") });
    await page.unrouteAll();
    await serveMedia(page, online.origin, media);
    await page.getByRole("button", { name: "Retry audio" }).click();
    await audio(page, "2 John 1").waitFor();
    expect(await page.locator(".chapter-audio").getByRole("alert").count()).toBe(0);
    await page.close();
  });

  test("overlapping timings turn off seeking and highlighting; the recording still plays", async () => {
    const overlapping = mediaVariant(media, "verse-timings/2JN/1.json", (timing) => {
      timing.verses["2JN.1.3"]!.start = timing.verses["2JN.1.2"]!.end - 0.25;
    });
    const { page } = await openReader(context, overlapping);
    await toggle(page, "2 John 1").click();
    const recording = audio(page, "2 John 1");
    await recording.waitFor();
    await page.getByText("Verse seeking and highlighting are unavailable for this chapter.").waitFor();
    expect(await page.locator(".audio-seek").count()).toBe(0);
    await recording.evaluate((element: HTMLAudioElement) => element.play());
    await page.waitForFunction(() => (document.querySelector("audio")?.currentTime ?? 0) > 1);
    expect(await page.locator("[data-audio-current]").count()).toBe(0);
    await page.close();
  });
});

describe("online build, autoplay refused", () => {
  let context: BrowserContext;
  beforeAll(async () => {
    // Playback needs a gesture no older than the browser's activation lifetime (5 seconds).
    context = await launchBrowser({ args: ["--autoplay-policy=user-gesture-required"] });
  });

  // Every Playwright evaluation counts as a user gesture; while the chapter plays out the page is
  // watched through the protocol without one.
  const until = (session: CDPSession, condition: string) =>
    session.send("Runtime.evaluate", {
      expression: `new Promise((done) => { const check = () => (${condition}) ? done(true) : setTimeout(check, 50); check(); })`,
      awaitPromise: true,
      userGesture: false,
    });

  test("the next chapter asks the reader to press Play until playback starts", async () => {
    const { page } = await openReader(context, media);
    await toggle(page, "2 John 1").click();
    await page.getByLabel("Continuous playback").check();
    await page.waitForFunction(() => (document.querySelector("audio")?.readyState ?? 0) >= 1);
    // The reader presses Play for the last seconds of the chapter, longer than a gesture lasts.
    await audio(page, "2 John 1").evaluate((element: HTMLAudioElement) => {
      element.currentTime = Math.max(0, element.duration - 6);
      return element.play();
    });
    const session = await page.context().newCDPSession(page);
    await until(session, `location.pathname === "/read/3JN/1" && document.querySelector(".audio-notice[role=status]")`);
    const notice = page.getByText("Press Play to continue listening.");
    expect(await notice.count()).toBe(1);
    const next = audio(page, "3 John 1");
    expect(await next.evaluate((element: HTMLAudioElement) => element.paused)).toBe(true);
    await next.evaluate((element: HTMLAudioElement) => element.play());
    await notice.waitFor({ state: "detached" });
    await page.close();
  });
});

describe("the desktop build (offline)", () => {
  let desktop: ContentServer;
  let context: BrowserContext;
  beforeAll(async () => {
    desktop = await serveFixture(TREE);
    context = await launchBrowser();
  });

  test.each(["BSB", "YLT"])("offers no audio in %s and asks for nothing below /media/", async (edition) => {
    const { page, problems } = await openPage(context);
    const asked: string[] = [];
    page.on("request", (request) => {
      if (new URL(request.url()).pathname.startsWith("/media/")) asked.push(request.url());
    });
    await page.goto(desktop.url(`/read/2JN/1?translation=${edition}`));
    await readerSettled(page);
    expect(await page.locator("article.chapter").count()).toBe(1);
    expect(await page.getByRole("button", { name: "Listen to chapter" }).count()).toBe(0);
    expect(asked).toEqual([]);
    expect(problems.list).toEqual([]);
    await page.close();
  });
});
