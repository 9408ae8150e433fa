// The "Application updates" area beside the top-level view. Inside a desktop program that updates
// itself it offers the manual check and shows the update flow; elsewhere (the browser, or a copy
// that its package manager updates) it draws nothing and never calls the host.
import type { ReactNode } from "react";
import { hostUpdatesItself } from "../hostBridge";
import { UPDATE_TEXTS, type UpdateState } from "./updateRules";
import { useUpdateFlow, type UpdateFlow } from "./useUpdateFlow";
import "./updateNotice.css";

export function UpdateNotice(): ReactNode {
  return hostUpdatesItself() ? <DesktopUpdateNotice /> : null;
}

function DesktopUpdateNotice(): ReactNode {
  const flow = useUpdateFlow();
  const { status } = flow.state;
  const open = status !== "idle";
  return (
    <aside className={open ? "update-notice open" : "update-notice"} aria-label={UPDATE_TEXTS.area} data-open={open}>
      {open ? <NoticeRegion flow={flow} /> : <IdleLine flow={flow} />}
    </aside>
  );
}

function IdleLine({ flow }: { flow: UpdateFlow }): ReactNode {
  const version = flow.state.appVersion;
  return (
    <p className="update-idle">
      <button type="button" onClick={flow.checkNow}>
        {UPDATE_TEXTS.checkButton}
      </button>
      {version ? ` · ${version}` : null}
    </p>
  );
}

function NoticeRegion({ flow }: { flow: UpdateFlow }): ReactNode {
  const { state } = flow;
  const isError = state.status === "error";
  return (
    <div role={isError ? "alert" : "status"} aria-live={isError ? "assertive" : "polite"} className="update-region">
      <NoticeContent state={state} />
      <NoticeButtons flow={flow} />
    </div>
  );
}

function NoticeContent({ state }: { state: UpdateState }): ReactNode {
  switch (state.status) {
    case "idle":
      return null;
    case "checking":
      return <p>{UPDATE_TEXTS.checking}</p>;
    case "current":
      return <p>{UPDATE_TEXTS.upToDate(state.appVersion)}</p>;
    case "available":
      return (
        <>
          <p>
            <strong>{UPDATE_TEXTS.available(state.update?.version ?? "")}</strong>
          </p>
          {state.update?.body ? <p className="update-notes">{state.update.body}</p> : null}
        </>
      );
    case "downloading":
    case "restarting":
      return (
        <>
          <p>{state.message}</p>
          {state.progress?.percent != null ? <ProgressBar percent={state.progress.percent} /> : null}
        </>
      );
    case "error":
      return <p>{state.message}</p>;
  }
}

function ProgressBar({ percent }: { percent: number }): ReactNode {
  return (
    <div className="update-progress" role="progressbar" aria-valuemin={0} aria-valuemax={100} aria-valuenow={percent}>
      <span className="update-progress-fill" style={{ width: `${percent}%` }} />
      <span className="update-progress-text">{percent}%</span>
    </div>
  );
}

function NoticeButtons({ flow }: { flow: UpdateFlow }): ReactNode {
  switch (flow.state.status) {
    case "available":
      return (
        <p className="update-buttons">
          <button type="button" className="primary" onClick={flow.install}>
            {UPDATE_TEXTS.downloadAndInstall}
          </button>
          <button type="button" onClick={flow.dismiss}>
            {UPDATE_TEXTS.later}
          </button>
        </p>
      );
    case "current":
    case "error":
      return (
        <p className="update-buttons">
          <button type="button" onClick={flow.dismiss}>
            {UPDATE_TEXTS.close}
          </button>
        </p>
      );
    default:
      return null;
  }
}
