import { defineConfig } from "vite";

// The library search bench page: its own entry with two workers, built into a folder the bench
// names (never ui/dist), so MiniSearch never reaches the program's bundle.
export default defineConfig({
  root: import.meta.dirname,
  base: "/",
  build: { emptyOutDir: true, assetsInlineLimit: 0, modulePreload: { polyfill: false }, sourcemap: false },
  worker: { format: "es" },
  logLevel: "error",
});
