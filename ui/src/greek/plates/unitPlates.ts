// Which plates belong to a reviewed unit: every registry's entry in release order, without a
// second copy of the same manuscript page.
import type { Plate, PlateRegistry } from "./plateRegistry";

const UNIT_ID = /^candidate-(0[1-9]|[1-9][0-9]|10[0-9]|110)$/;

/** Whether a unit id can have plates: candidate-01 … candidate-110. */
export function mayHavePlates(unitId: string): boolean {
  return UNIT_ID.test(unitId);
}

const pageKey = (plate: Plate): string =>
  JSON.stringify([plate.manuscript.gregoryAland, plate.images.map((image) => String(image.sourceImageId)).sort()]);

export function platesOfUnit(unitId: string, registries: readonly PlateRegistry[]): Plate[] {
  if (!mayHavePlates(unitId)) return [];
  const seen = new Set<string>();
  const plates: Plate[] = [];
  for (const registry of registries) {
    for (const plate of registry.plates[unitId] ?? []) {
      const key = pageKey(plate);
      if (seen.has(key)) continue;
      seen.add(key);
      plates.push(plate);
    }
  }
  return plates;
}

/** The witness line of plate `index` (0-based) of `count`. */
export function witnessLabel(index: number, count: number): string {
  return count === 1 ? "One witness" : `Witness ${index + 1} of ${count}`;
}
