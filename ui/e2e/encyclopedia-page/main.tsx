// Benchmark page for the encyclopedias: the heading index (?mode=index) or the largest article
// (?mode=article&id=…), each against a plain peer on the same page.
import { createRoot } from "react-dom/client";
import { AppContextProvider, createAppContext } from "../../src/shell/appContext";
import { ArticleBench } from "./ArticleBench";
import { IndexBench } from "./IndexBench";
import "../../src/shell/theme.css";

const params = new URLSearchParams(window.location.search);
const root = document.getElementById("root");
if (!root) throw new Error("The benchmark page has no root element.");
createRoot(root).render(
  <AppContextProvider value={createAppContext(true)}>
    {params.get("mode") === "article" ? <ArticleBench id={params.get("id") ?? "v3-jesus-christ"} /> : <IndexBench />}
  </AppContextProvider>,
);
