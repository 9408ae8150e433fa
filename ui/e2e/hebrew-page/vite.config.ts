import { defineConfig } from "vite";

// The Hebrew search bench page: its own entry, built into a folder the bench names (never ui/dist).
export default defineConfig({
  root: import.meta.dirname,
  base: "/hebrew-search/",
  build: { emptyOutDir: true, assetsInlineLimit: 0, modulePreload: { polyfill: false }, sourcemap: false },
  logLevel: "error",
});
