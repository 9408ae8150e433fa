// The update notice's state and its steps: the quiet check at start, the manual check, download
// and install with progress, restart, and Later/Close. Only used inside the desktop program.
import { useCallback, useEffect, useReducer, useRef } from "react";
import { LOCAL_KEYS, readPreference, writePreference } from "../storage";
import { checkForUpdate, downloadAndInstall, readAppVersion, releaseUpdate, restartApp } from "./updateHost";
import { INITIAL_UPDATE_STATE, isCheckDue, updateReducer, type CheckKind, type UpdateState } from "./updateRules";

export interface UpdateFlow {
  state: UpdateState;
  checkNow(): void;
  install(): void;
  dismiss(): void;
}

export function useUpdateFlow(now: () => number = Date.now): UpdateFlow {
  const [state, dispatch] = useReducer(updateReducer, INITIAL_UPDATE_STATE);
  const started = useRef(false);

  const check = useCallback(
    async (kind: CheckKind) => {
      dispatch({ type: "check-started" });
      // Stored before asking, so that a failed check also waits a day.
      writePreference(LOCAL_KEYS.desktopUpdateLastCheck, String(now()));
      try {
        const update = await checkForUpdate();
        dispatch(update ? { type: "check-found", update } : { type: "check-none", kind });
      } catch {
        dispatch({ type: "check-failed", kind });
      }
    },
    [now],
  );

  useEffect(() => {
    if (started.current) return;
    started.current = true;
    readAppVersion().then(
      (version) => dispatch({ type: "version-known", version }),
      // Without the version the button simply shows no version.
      () => undefined,
    );
    if (isCheckDue(readPreference(LOCAL_KEYS.desktopUpdateLastCheck), now())) void check("quiet");
  }, [check, now]);

  const update = state.update;

  const install = useCallback(() => {
    if (!update) return;
    dispatch({ type: "download-started" });
    downloadAndInstall(update.rid, (message) => dispatch({ type: "download-event", message })).then(
      () => {
        dispatch({ type: "installed" });
        restartApp().catch(() => dispatch({ type: "restart-failed" }));
      },
      () => dispatch({ type: "install-failed" }),
    );
  }, [update]);

  const dismiss = useCallback(() => {
    // Releasing the handle frees memory in the host; if it fails there is nothing to tell the user.
    if (update) releaseUpdate(update.rid).catch(() => undefined);
    dispatch({ type: "dismissed" });
  }, [update]);

  const checkNow = useCallback(() => void check("manual"), [check]);

  return { state, checkNow, install, dismiss };
}
