// Test page for Greek word buttons: the real components over real loaders, drawn in the page and
// inside a modal dialog (?mode=words), or a chapter as word buttons against plain paragraphs for
// the benchmark (?mode=bench).
import { createRoot } from "react-dom/client";
import { AppContextProvider, createAppContext } from "../../src/shell/appContext";
import { GreekTestPage } from "./GreekTestPage";
import { GreekBenchPage } from "./GreekBenchPage";
import "../../src/shell/theme.css";

const params = new URLSearchParams(window.location.search);
const chapter = params.get("chapter") ?? "JHN/1";
const root = document.getElementById("root");
if (!root) throw new Error("The test page has no root element.");
createRoot(root).render(
  <AppContextProvider value={createAppContext(true)}>
    {params.get("mode") === "bench" ? <GreekBenchPage chapter={chapter} /> : <GreekTestPage chapter={chapter} verses={Number(params.get("verses") ?? "3")} />}
  </AppContextProvider>,
);
