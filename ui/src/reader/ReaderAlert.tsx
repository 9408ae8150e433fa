// The reading region's alert: what could not be opened, with a way back to John 1.
import type { ReactNode } from "react";
import { navigate } from "./navigation";

export function ReaderAlert({ message }: { message: string }): ReactNode {
  return (
    <div className="reader-alert" role="alert">
      <h2>Unable to open this request</h2>
      <p>{message}</p>
      <button type="button" className="primary" onClick={() => navigate("/read/JHN/1?translation=BSB")}>
        Open John 1
      </button>
    </div>
  );
}
