// The manuscript evidence plates of a unit, drawn inside its reviewed explanation.
import type { ReactNode } from "react";
import { PlateSection } from "../plates/PlateSection";

export function UnitEvidence({ unitId }: { readonly unitId: string }): ReactNode {
  return <PlateSection unitId={unitId} />;
}
