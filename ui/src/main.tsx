// Start-up: normalise the address, install the outside-link policy, then draw the top-level view
// inside the application context (always offline in the desktop program; only the browser tests'
// online build turns the flag off).
import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { installHebrewStudy } from "./hebrew/installHebrewStudy";
import { installSeptuagint } from "./greek/septuagint/septuagint";
import { installEncyclopedias } from "./reference/encyclopedias/installEncyclopedias";
import { installReviewedLayer } from "./library/reviewed/installReviewedLayer";
import { requestAddressContentEarly } from "./reader/earlyContent";
import { AppContextProvider, createAppContext } from "./shell/appContext";
import { requestFirstScreenFonts } from "./shell/firstScreenFonts";
import { installOutsideLinkHandler } from "./shell/outsideLinkHandler";
import { normaliseStartAddress } from "./shell/startAddress";
import { TopLevelView } from "./shell/TopLevelView";
import { reportUnexpectedError } from "./shell/unexpectedError";
import "./shell/theme.css";

normaliseStartAddress();
requestFirstScreenFonts();
installOutsideLinkHandler();
installHebrewStudy();
installEncyclopedias();
installReviewedLayer();
installSeptuagint();
requestAddressContentEarly();

const root = document.getElementById("root");
if (!root) throw new Error("The start document has no root element.");
// What a boundary catches is written to the console by the one reporter the boundaries use, once.
createRoot(root, { onCaughtError: reportUnexpectedError, onUncaughtError: reportUnexpectedError }).render(
  <StrictMode>
    <AppContextProvider value={createAppContext(__ORLENTA_OFFLINE__)}>
      <TopLevelView path={window.location.pathname} />
    </AppContextProvider>
  </StrictMode>,
);
