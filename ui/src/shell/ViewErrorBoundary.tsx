// Keeps a fault in drawing one view or panel inside it: the rest of the page stays, and the
// failed part says so plainly with a way back.
import { Component, type ErrorInfo, type MouseEvent, type ReactNode } from "react";
import { reportUnexpectedError } from "./unexpectedError";
import "./viewErrorBoundary.css";

export const VIEW_FAILURE = "Something went wrong while drawing this view.";
export const VIEW_FAILURE_RELOAD = "Reload the page";

function reload(event: MouseEvent<HTMLAnchorElement>): void {
  event.preventDefault();
  window.location.reload();
}

export function ViewFailure(): ReactNode {
  return (
    <div className="view-failure" role="alert">
      <p>{VIEW_FAILURE}</p>
      <a href={window.location.pathname + window.location.search} onClick={reload}>
        {VIEW_FAILURE_RELOAD}
      </a>
    </div>
  );
}

interface ViewErrorBoundaryState {
  failed: boolean;
}

export class ViewErrorBoundary extends Component<{ children?: ReactNode }, ViewErrorBoundaryState> {
  override state: ViewErrorBoundaryState = { failed: false };

  static getDerivedStateFromError(): ViewErrorBoundaryState {
    return { failed: true };
  }

  override componentDidCatch(error: unknown, _info: ErrorInfo): void {
    reportUnexpectedError(error);
  }

  override render(): ReactNode {
    return this.state.failed ? <ViewFailure /> : this.props.children;
  }
}
