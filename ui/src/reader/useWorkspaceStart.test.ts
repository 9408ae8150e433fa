// @vitest-environment jsdom
import { afterEach, describe, expect, it } from "vitest";
import { LOCAL_KEYS, SESSION_KEYS } from "../shell/storage";
import { applyWorkspaceStart, readWorkspaceStart } from "./useWorkspaceStart";

afterEach(() => {
  localStorage.clear();
  sessionStorage.clear();
  window.history.replaceState(null, "", "/");
});

describe("workspace start", () => {
  it("reads without changing anything, and applying it twice ends as applying it once", () => {
    localStorage.setItem(LOCAL_KEYS.position, JSON.stringify({ url: "/read/ROM/8?translation=MSB", y: 40 }));
    sessionStorage.setItem(SESSION_KEYS.focusReading, "1");
    sessionStorage.setItem(SESSION_KEYS.studyOrigin, JSON.stringify({ url: "/read/ROM/8?translation=MSB", y: 900, focusId: "open-greek" }));

    const start = readWorkspaceStart();
    expect(start.location).toEqual({ pathname: "/read/ROM/8", search: "?translation=MSB" });
    expect(start.focusReading).toBe(true);
    expect(start.decision.restoreY).toBe(900);
    expect(window.location.pathname).toBe("/");
    expect(sessionStorage.getItem(SESSION_KEYS.focusReading)).toBe("1");
    expect(readWorkspaceStart()).toEqual(start);

    applyWorkspaceStart(start);
    applyWorkspaceStart(start);
    expect(window.location.pathname + window.location.search).toBe("/read/ROM/8?translation=MSB");
    expect(sessionStorage.getItem(SESSION_KEYS.focusReading)).toBeNull();
    expect(sessionStorage.getItem(SESSION_KEYS.studyOrigin)).toBeNull();
    expect(sessionStorage.getItem(SESSION_KEYS.studyReturn)).toBe("open-greek");
  });
});
