// An address naming a work or entry the catalog does not have: said plainly, with a way back.
import type { ReactNode } from "react";
import { AppLink } from "../../shell/AppLink";
import { BROWSER_TEXTS } from "./browserTexts";
import { ENCYCLOPEDIAS_ADDRESS } from "./encyclopediaAddress";
import { isKnownWork, workNotInstalled } from "./encyclopediaWorks";

/** A known work missing from the build is "not installed"; anything else is unavailable. */
export function WorkUnavailable({ work }: { work: string | null }): ReactNode {
  const known = work !== null && isKnownWork(work);
  return (
    <p className="encyclopedia-unavailable">
      {known ? `${workNotInstalled(work)} ` : BROWSER_TEXTS.unavailable}
      <AppLink href={ENCYCLOPEDIAS_ADDRESS}>{BROWSER_TEXTS.browse}</AppLink>
    </p>
  );
}
