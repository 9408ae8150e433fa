// The study trail: the panel's own back and forward list of study addresses (path plus query).
import { STUDY_TRAIL_LIMIT, type StudyTrail } from "../../shell/storage";

const currentItem = (trail: StudyTrail): string | undefined => trail.items[trail.index];

/** The items up to and including the index, then the address; the last 20, index at the end. */
export function trailWith(base: StudyTrail, address: string): StudyTrail {
  const items = [...base.items.slice(0, Math.max(0, base.index + 1)), address].slice(-STUDY_TRAIL_LIMIT);
  return { items, index: items.length - 1 };
}

/** The trail after opening `current`; null when the stored trail already stands on it. */
export function openedTrail(stored: StudyTrail, current: string): StudyTrail | null {
  return currentItem(stored) === current ? null : trailWith(stored, current);
}

/** The trail after moving from `current` to a new study at `address`. */
export function navigatedTrail(stored: StudyTrail, current: string, address: string): StudyTrail {
  const base = currentItem(stored) === current ? stored : { items: [current], index: 0 };
  return trailWith(base, address);
}

/** The trail one step back (-1) or forward (+1) with the address to load; null when disabled. */
export function steppedTrail(stored: StudyTrail, step: -1 | 1): { trail: StudyTrail; address: string } | null {
  const index = stored.index + step;
  const address = stored.items[index];
  if (index < 0 || address === undefined) return null;
  return { trail: { items: stored.items, index }, address };
}

export const canStepBack = (trail: StudyTrail): boolean => trail.index > 0 && trail.index - 1 < trail.items.length;
export const canStepForward = (trail: StudyTrail): boolean => trail.index >= 0 && trail.index < trail.items.length - 1;
