import { describe, expect, test } from "vitest";
import {
  applyDownloadEvent,
  CHECK_INTERVAL_MS,
  INITIAL_UPDATE_STATE,
  isCheckDue,
  readCheckAnswer,
  readDownloadEvent,
  UPDATE_TEXTS,
  updateReducer,
  type DownloadEvent,
  type DownloadProgress,
  type UpdateAction,
  type UpdateState,
} from "./updateRules";

const NOW = 1_765_000_000_000;
const HOUR = 3_600_000;

describe("isCheckDue", () => {
  test.each([
    ["missing", null, true],
    ["empty", "", true],
    ["not a number", "yesterday", true],
    ["half a number", "12abc", true],
    ["23 hours old", String(NOW - 23 * HOUR), false],
    ["one millisecond short of 24 hours", String(NOW - CHECK_INTERVAL_MS + 1), false],
    ["exactly 24 hours old", String(NOW - 24 * HOUR), true],
    ["a week old", String(NOW - 7 * 24 * HOUR), true],
  ])("%s → %s", (_name, stored, due) => {
    expect(isCheckDue(stored, NOW)).toBe(due);
  });
});

function run(events: DownloadEvent[]): Array<number | null> {
  let progress: DownloadProgress | null = null;
  return events.map((event) => {
    progress = applyDownloadEvent(progress, event);
    return progress.percent;
  });
}

describe("applyDownloadEvent", () => {
  test("rounds to the nearest whole percentage and stops at 100", () => {
    expect(
      run([
        { event: "Started", data: { contentLength: 3 } },
        { event: "Progress", data: { chunkLength: 1 } },
        { event: "Progress", data: { chunkLength: 1 } },
        { event: "Progress", data: { chunkLength: 5 } },
        { event: "Finished" },
      ]),
    ).toEqual([0, 33, 67, 100, 100]);
  });

  test("1 of 200 bytes rounds to 1 and 1 of 201 to 0", () => {
    expect(run([{ event: "Started", data: { contentLength: 200 } }, { event: "Progress", data: { chunkLength: 1 } }])).toEqual([0, 1]);
    expect(run([{ event: "Started", data: { contentLength: 201 } }, { event: "Progress", data: { chunkLength: 1 } }])).toEqual([0, 0]);
  });

  test.each([
    ["absent", {}],
    ["null", { contentLength: null }],
    ["zero", { contentLength: 0 }],
  ])("a size that is %s leaves the progress unknown until the end", (_name, data) => {
    expect(
      run([{ event: "Started", data }, { event: "Progress", data: { chunkLength: 512 } }, { event: "Finished" }]),
    ).toEqual([null, null, 100]);
  });
});

describe("readDownloadEvent and readCheckAnswer", () => {
  test("channel messages", () => {
    expect(readDownloadEvent({ event: "Started", data: { contentLength: 9 } })).toEqual({
      event: "Started",
      data: { contentLength: 9 },
    });
    expect(readDownloadEvent({ event: "Started", data: {} })).toEqual({ event: "Started", data: { contentLength: null } });
    expect(readDownloadEvent({ event: "Progress", data: { chunkLength: 4 } })).toEqual({
      event: "Progress",
      data: { chunkLength: 4 },
    });
    expect(readDownloadEvent({ event: "Progress", data: {} })).toBeNull();
    expect(readDownloadEvent({ event: "Finished" })).toEqual({ event: "Finished" });
    expect(readDownloadEvent("noise")).toBeNull();
  });

  test("check answers", () => {
    expect(readCheckAnswer(null)).toBeNull();
    expect(
      readCheckAnswer({ rid: 3, currentVersion: "4.7.1", version: "4.8.0", date: null, body: "Notes", rawJson: {} }),
    ).toEqual({ rid: 3, currentVersion: "4.7.1", version: "4.8.0", date: null, body: "Notes", rawJson: {} });
    expect(() => readCheckAnswer({ version: "4.8.0" })).toThrow("The update service answered with an unknown record.");
  });
});

function after(actions: UpdateAction[], from: UpdateState = INITIAL_UPDATE_STATE): UpdateState {
  return actions.reduce(updateReducer, from);
}

const RECORD = { rid: 7, currentVersion: "4.7.1", version: "4.8.0", date: null, body: null, rawJson: {} };

describe("updateReducer", () => {
  test.each([
    ["quiet, nothing new", { type: "check-none", kind: "quiet" } as const, "idle", ""],
    ["manual, nothing new", { type: "check-none", kind: "manual" } as const, "current", ""],
    ["quiet failure", { type: "check-failed", kind: "quiet" } as const, "idle", ""],
    ["manual failure", { type: "check-failed", kind: "manual" } as const, "error", UPDATE_TEXTS.checkFailed],
    ["an update", { type: "check-found", update: RECORD } as const, "available", ""],
  ])("a check: %s", (_name, outcome, status, message) => {
    const state = after([{ type: "check-started" }, outcome]);
    expect(state.status).toBe(status);
    expect(state.message).toBe(message);
  });

  test("download, failure, close", () => {
    const downloading = after([
      { type: "check-found", update: RECORD },
      { type: "download-started" },
      { type: "download-event", message: { event: "Started", data: { contentLength: 10 } } },
    ]);
    expect(downloading).toMatchObject({ status: "downloading", message: UPDATE_TEXTS.downloading });
    expect(downloading.progress?.percent).toBe(0);
    const failed = after([{ type: "install-failed" }], downloading);
    expect(failed).toMatchObject({ status: "error", message: UPDATE_TEXTS.installFailed });
    expect(after([{ type: "dismissed" }], failed)).toEqual(INITIAL_UPDATE_STATE);
  });

  test("a check clears the previous message and installing leads to restarting", () => {
    const failed = after([{ type: "check-started" }, { type: "check-failed", kind: "manual" }]);
    expect(after([{ type: "check-started" }], failed).message).toBe("");
    expect(after([{ type: "check-found", update: RECORD }, { type: "download-started" }, { type: "installed" }])).toMatchObject({
      status: "restarting",
      message: UPDATE_TEXTS.restarting,
    });
  });
});
