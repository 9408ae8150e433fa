import { createRoot } from "react-dom/client";
import "./shell/theme.css";

const root = document.getElementById("root");
if (root) createRoot(root).render(<main>Orlenta</main>);
