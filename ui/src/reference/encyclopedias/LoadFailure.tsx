// A failed catalog or article load: its sentence as an alert, with a way to read again.
import type { ReactNode } from "react";
import { BROWSER_TEXTS } from "./browserTexts";

export function LoadFailure({ message, onRetry }: { message: string; onRetry: () => void }): ReactNode {
  return (
    <div className="library-alert" role="alert">
      <p>{message}</p>
      <button type="button" onClick={onRetry}>
        {BROWSER_TEXTS.retry}
      </button>
    </div>
  );
}
