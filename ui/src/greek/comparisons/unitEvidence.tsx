// The manuscript evidence plates of a unit, drawn inside its reviewed explanation. The plates
// belong to the manuscript evidence subsystem, which draws them here once it is part of the build.
import type { ReactNode } from "react";

export function UnitEvidence(_props: { readonly unitId: string }): ReactNode {
  return null;
}
