// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, test } from "vitest";
import { LOCAL_KEYS } from "../storage";
import { UpdateNotice } from "./UpdateNotice";
import { UPDATE_TEXTS } from "./updateRules";

const HOUR = 3_600_000;
const RECORD = { rid: 5, currentVersion: "4.7.1", version: "4.8.0", date: null, body: "Faster search.", rawJson: {} };

type Handler = (args: Record<string, unknown>) => unknown;

interface Deferred<T> {
  promise: Promise<T>;
  resolve(value: T): void;
  reject(error: Error): void;
}

function deferred<T>(): Deferred<T> {
  let resolve!: (value: T) => void;
  let reject!: (error: Error) => void;
  const promise = new Promise<T>((yes, no) => {
    resolve = yes;
    reject = no;
  });
  return { promise, resolve, reject };
}

/** A fake desktop host: records every call and answers from `handlers` (unknown commands fail). */
function fakeHost(handlers: Record<string, Handler>, selfUpdate = true): Array<[string, Record<string, unknown>]> {
  const calls: Array<[string, Record<string, unknown>]> = [];
  const invoke = async (command: string, args?: object) => {
    const given = (args ?? {}) as Record<string, unknown>;
    calls.push([command, given]);
    const handler = handlers[command];
    if (!handler) throw new Error(`${command} is not allowed.`);
    return handler(given);
  };
  Object.defineProperty(window, "__ORLENTA_HOST__", { value: { invoke, selfUpdate }, configurable: true });
  return calls;
}

const version: Handler = () => "4.7.1";
const commands = (calls: Array<[string, unknown]>) => calls.map(([command]) => command);

async function settle(): Promise<void> {
  await act(async () => {
    await new Promise((done) => setTimeout(done, 0));
  });
}

async function renderNotice(): Promise<void> {
  render(<UpdateNotice />);
  await settle();
}

afterEach(() => {
  cleanup();
  delete window.__ORLENTA_HOST__;
  localStorage.clear();
});

describe("outside the desktop program", () => {
  test("draws nothing and stores nothing", async () => {
    const { container } = render(<UpdateNotice />);
    await settle();
    expect(container.innerHTML).toBe("");
    expect(localStorage.getItem(LOCAL_KEYS.desktopUpdateLastCheck)).toBeNull();
  });
});

describe("a copy that its package manager updates", () => {
  test("draws nothing, checks nothing and stores nothing, even when a check is due", async () => {
    const calls = fakeHost({ "plugin:app|version": version }, false);
    const { container } = render(<UpdateNotice />);
    await settle();
    expect(container.innerHTML).toBe("");
    expect(calls).toEqual([]);
    expect(localStorage.getItem(LOCAL_KEYS.desktopUpdateLastCheck)).toBeNull();
  });
});

describe("the quiet check at start", () => {
  test("a check 23 hours ago: no request, the button with the version", async () => {
    localStorage.setItem(LOCAL_KEYS.desktopUpdateLastCheck, String(Date.now() - 23 * HOUR));
    const calls = fakeHost({ "plugin:app|version": version });
    await renderNotice();
    expect(commands(calls)).toEqual(["plugin:app|version"]);
    const area = screen.getByRole("complementary", { name: UPDATE_TEXTS.area });
    expect(area.textContent).toBe("Check for updates · 4.7.1");
    expect(area.dataset.open).toBe("false");
  });

  test.each([
    ["24 hours ago", () => String(Date.now() - 24 * HOUR)],
    ["never", () => null],
    ["not a number", () => "soon"],
  ])("a check %s: a quiet check that closes again when nothing is new", async (_name, stored) => {
    const value = stored();
    if (value !== null) localStorage.setItem(LOCAL_KEYS.desktopUpdateLastCheck, value);
    const answer = deferred<unknown>();
    const before = Date.now();
    const calls = fakeHost({ "plugin:app|version": version, "plugin:updater|check": () => answer.promise });
    await renderNotice();

    expect(calls).toContainEqual(["plugin:updater|check", { timeout: 30_000 }]);
    expect(screen.getByRole("status").textContent).toBe(UPDATE_TEXTS.checking);
    expect(Number(localStorage.getItem(LOCAL_KEYS.desktopUpdateLastCheck))).toBeGreaterThanOrEqual(before);

    await act(async () => answer.resolve(null));
    expect(screen.queryByRole("status")).toBeNull();
    expect(document.body.textContent).not.toContain("is up to date.");
    expect(screen.getByRole("button", { name: UPDATE_TEXTS.checkButton })).toBeTruthy();
  });

  test("a failed quiet check is silent", async () => {
    fakeHost({ "plugin:app|version": version, "plugin:updater|check": () => Promise.reject(new Error("offline")) });
    await renderNotice();
    expect(screen.queryByRole("alert")).toBeNull();
    expect(screen.getByRole("complementary").dataset.open).toBe("false");
  });
});

describe("the manual check", () => {
  function checkedRecently(): void {
    localStorage.setItem(LOCAL_KEYS.desktopUpdateLastCheck, String(Date.now()));
  }

  test("nothing new: up to date, with Close", async () => {
    checkedRecently();
    const calls = fakeHost({ "plugin:app|version": version, "plugin:updater|check": () => null });
    await renderNotice();
    fireEvent.click(screen.getByRole("button", { name: UPDATE_TEXTS.checkButton }));
    await settle();
    expect(screen.getByRole("status").textContent).toBe("Orlenta 4.7.1 is up to date.Close");
    fireEvent.click(screen.getByRole("button", { name: UPDATE_TEXTS.close }));
    expect(screen.getByRole("complementary").dataset.open).toBe("false");
    expect(commands(calls)).not.toContain("plugin:resources|close");
  });

  test("a failure: the alert with its text, then Close", async () => {
    checkedRecently();
    fakeHost({ "plugin:app|version": version, "plugin:updater|check": () => Promise.reject(new Error("timed out")) });
    await renderNotice();
    fireEvent.click(screen.getByRole("button", { name: UPDATE_TEXTS.checkButton }));
    await settle();
    expect(screen.getByRole("alert").textContent).toBe(UPDATE_TEXTS.checkFailed + UPDATE_TEXTS.close);
    fireEvent.click(screen.getByRole("button", { name: UPDATE_TEXTS.close }));
    expect(screen.queryByRole("alert")).toBeNull();
  });
});

describe("an available update", () => {
  interface Install {
    calls: Array<[string, Record<string, unknown>]>;
    send(message: unknown): Promise<void>;
    finish: Deferred<unknown>;
  }

  async function offerUpdate(restart: Handler = () => null): Promise<Install> {
    const finish = deferred<unknown>();
    let onEvent: (message: unknown) => void = () => undefined;
    const calls = fakeHost({
      "plugin:app|version": version,
      "plugin:updater|check": () => RECORD,
      "plugin:updater|download_and_install": (args) => {
        onEvent = args.onEvent as (message: unknown) => void;
        return finish.promise;
      },
      "plugin:resources|close": () => null,
      "plugin:process|restart": restart,
    });
    await renderNotice();
    return { calls, finish, send: async (message) => act(async () => onEvent(message)) };
  }

  test("shows the version, the notes and the two buttons; Later releases the handle", async () => {
    const { calls } = await offerUpdate();
    const status = screen.getByRole("status");
    expect(status.querySelector("strong")?.textContent).toBe("Orlenta 4.8.0 is available.");
    expect(status.textContent).toContain("Faster search.");
    fireEvent.click(screen.getByRole("button", { name: UPDATE_TEXTS.later }));
    await settle();
    expect(calls).toContainEqual(["plugin:resources|close", { rid: 5 }]);
    expect(screen.getByRole("complementary").dataset.open).toBe("false");
  });

  test("download with progress, then restart", async () => {
    const { calls, send, finish } = await offerUpdate();
    fireEvent.click(screen.getByRole("button", { name: UPDATE_TEXTS.downloadAndInstall }));
    await settle();
    expect(calls.at(-1)?.[1]).toMatchObject({ rid: 5 });
    expect(screen.getByRole("status").textContent).toBe(UPDATE_TEXTS.downloading);

    await send({ event: "Started", data: { contentLength: 3000 } });
    expect(screen.getByRole("progressbar").textContent).toBe("0%");
    await send({ event: "Progress", data: { chunkLength: 1000 } });
    expect(screen.getByRole("progressbar").textContent).toBe("33%");
    await send({ event: "Progress", data: { chunkLength: 1000 } });
    expect(screen.getByRole("progressbar").getAttribute("aria-valuenow")).toBe("67");
    await send({ event: "Finished" });
    expect(screen.getByRole("progressbar").textContent).toBe("100%");

    await act(async () => finish.resolve(null));
    await settle();
    expect(screen.getByRole("status").textContent).toContain(UPDATE_TEXTS.restarting);
    expect(commands(calls).at(-1)).toBe("plugin:process|restart");
  });

  test("without a size: the message but no progress bar", async () => {
    const { send } = await offerUpdate();
    fireEvent.click(screen.getByRole("button", { name: UPDATE_TEXTS.downloadAndInstall }));
    await send({ event: "Started", data: {} });
    await send({ event: "Progress", data: { chunkLength: 4096 } });
    expect(screen.queryByRole("progressbar")).toBeNull();
    expect(screen.getByRole("status").textContent).toBe(UPDATE_TEXTS.downloading);
  });

  test("a failed installation: the alert, no restart, Close releases the handle", async () => {
    const { calls, finish } = await offerUpdate();
    fireEvent.click(screen.getByRole("button", { name: UPDATE_TEXTS.downloadAndInstall }));
    await act(async () => finish.reject(new Error("The update's signature does not match the downloaded file.")));
    await settle();
    expect(screen.getByRole("alert").textContent).toBe(UPDATE_TEXTS.installFailed + UPDATE_TEXTS.close);
    expect(commands(calls)).not.toContain("plugin:process|restart");
    fireEvent.click(screen.getByRole("button", { name: UPDATE_TEXTS.close }));
    await settle();
    expect(calls).toContainEqual(["plugin:resources|close", { rid: 5 }]);
  });

  test("a refused restart says the update is installed and asks for a reopen", async () => {
    const { finish } = await offerUpdate(() => Promise.reject(new Error("restart refused")));
    fireEvent.click(screen.getByRole("button", { name: UPDATE_TEXTS.downloadAndInstall }));
    await act(async () => finish.resolve(null));
    await settle();
    expect(screen.getByRole("alert").textContent).toBe(UPDATE_TEXTS.restartFailed + UPDATE_TEXTS.close);
  });
});
