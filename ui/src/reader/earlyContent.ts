// The content a reading or search address needs, asked for before the first frame is drawn. The
// workspace's own load asks the same providers a moment later and shares these pending results
// (a failure is forgotten by the provider's cache, so that load asks again and shows it).

import { startAddressLoad } from "./addressLoad";
import { currentLocation } from "./loadedAddress";

export function requestAddressContentEarly(): void {
  const location = currentLocation();
  // "/" may yet be replaced by the saved reading position; every other reader address is as loaded.
  if (!location.pathname.startsWith("/read/") && location.pathname !== "/search") return;
  // The answer settles failures into a state nobody draws; this load only warms the caches.
  void startAddressLoad(0, location, null).answer;
}
