// The reader guide: three ways to study, dismissible.
import type { ReactNode } from "react";

export function ReaderGuide({ onDismiss }: { onDismiss: () => void }): ReactNode {
  return (
    <details className="reader-guide" open>
      <summary>Reader guide</summary>
      <div className="reader-guide-body">
        <h2>Three ways to study</h2>
        <ul>
          <li>Choose a verse number for comparisons, Greek and NT/OT connections.</li>
          <li>QV opens reviewed Calvenor NT commentary.</li>
          <li>† opens a note supplied by the selected edition’s publisher.</li>
        </ul>
        <button type="button" className="dismiss" aria-label="Dismiss reader guide" title="Dismiss reader guide" onClick={onDismiss}>
          ×
        </button>
      </div>
    </details>
  );
}
