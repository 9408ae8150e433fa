// The reviewed units behind the chapters' commentary markers, loaded once per mount.

import { useEffect, useState } from "react";
import { reportUnexpectedError } from "../shell/unexpectedError";
import type { UnitsState } from "./chapterModel";
import { loadReviewedUnits } from "./reviewedUnitsLoader";

export function useReviewedUnits(): UnitsState {
  const [units, setUnits] = useState<UnitsState>({ status: "absent" });
  useEffect(() => {
    let current = true;
    loadReviewedUnits().then(
      (state) => {
        if (current) setUnits(state);
      },
      (error: unknown) => {
        // A fault of the program: the chapters say the links could not be loaded, as for bad content.
        reportUnexpectedError(error);
        if (current) setUnits({ status: "failed" });
      },
    );
    return () => {
      current = false;
    };
  }, []);
  return units;
}
