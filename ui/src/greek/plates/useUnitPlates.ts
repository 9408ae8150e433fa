import { useEffect, useState } from "react";
import { installedPlateReleases, loadPlateRegistries } from "./loadPlateRegistries";
import type { Plate } from "./plateRegistry";
import { mayHavePlates, platesOfUnit } from "./unitPlates";

export type UnitPlates =
  | { readonly status: "none" }
  | { readonly status: "not-installed" }
  | { readonly status: "loading" }
  | { readonly status: "failed"; readonly message: string }
  | { readonly status: "loaded"; readonly plates: readonly Plate[] };

const initial = (unitId: string): UnitPlates => {
  if (!mayHavePlates(unitId)) return { status: "none" };
  return installedPlateReleases().length === 0 ? { status: "not-installed" } : { status: "loading" };
};

/** The plates of a reviewed unit; the registries are asked for only when a unit first needs them. */
export function useUnitPlates(unitId: string): UnitPlates {
  const [state, setState] = useState<{ unitId: string; plates: UnitPlates }>(() => ({ unitId, plates: initial(unitId) }));
  useEffect(() => {
    if (initial(unitId).status !== "loading") return;
    let current = true;
    loadPlateRegistries().then(
      (registries) => current && setState({ unitId, plates: { status: "loaded", plates: platesOfUnit(unitId, registries) } }),
      (error: unknown) => current && setState({ unitId, plates: { status: "failed", message: error instanceof Error ? error.message : String(error) } }),
    );
    return () => {
      current = false;
    };
  }, [unitId]);
  return state.unitId === unitId ? state.plates : initial(unitId);
}
