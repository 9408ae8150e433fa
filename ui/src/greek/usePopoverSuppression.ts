// After "Return to selected verse" the words' definition popovers stay quiet until the pointer
// moves or Tab is pressed.
import { useEffect, useState } from "react";

export function usePopoverSuppression(): [suppressed: boolean, suppress: () => void, release: () => void] {
  const [suppressed, setSuppressed] = useState(false);
  useEffect(() => {
    if (!suppressed) return;
    const release = () => setSuppressed(false);
    const onKey = (event: KeyboardEvent) => {
      if (event.key === "Tab") release();
    };
    document.addEventListener("pointermove", release);
    document.addEventListener("keydown", onKey);
    return () => {
      document.removeEventListener("pointermove", release);
      document.removeEventListener("keydown", onKey);
    };
  }, [suppressed]);
  return [suppressed, () => setSuppressed(true), () => setSuppressed(false)];
}
