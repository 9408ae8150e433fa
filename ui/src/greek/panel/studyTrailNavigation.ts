// The trail in session storage and the full page loads that move along it.
import { SESSION_KEYS, readStudyTrail, writeJson, type StudyTrail } from "../../shell/storage";
import { currentLocation } from "../../reader/loadedAddress";
import { navigate } from "../../reader/navigation";
import { navigatedTrail, openedTrail, steppedTrail } from "./studyTrail";

const currentAddress = (): string => {
  const { pathname, search } = currentLocation();
  return pathname + search;
};

const storeTrail = (trail: StudyTrail): void => {
  writeJson(SESSION_KEYS.studyTrail, trail, "session");
};

/** On opening: the current address joins the trail unless the trail already stands on it. */
export function pushOpenedStudy(): StudyTrail {
  const stored = readStudyTrail();
  const opened = openedTrail(stored, currentAddress());
  if (opened === null) return stored;
  storeTrail(opened);
  return opened;
}

/** The only way the panel moves to another study: the trail grows, then the address loads as a new page. */
export function navigateWithinStudies(address: string): void {
  storeTrail(navigatedTrail(readStudyTrail(), currentAddress(), address));
  navigate(address);
}

/** "←" and "→": the stored index moves by one and that study loads. */
export function stepStudy(step: -1 | 1): void {
  const moved = steppedTrail(readStudyTrail(), step);
  if (moved === null) return;
  storeTrail(moved.trail);
  navigate(moved.address);
}
