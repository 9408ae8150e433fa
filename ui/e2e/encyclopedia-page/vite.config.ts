import { defineConfig } from "vite";

// The encyclopedia benchmark page: its own entry, built into a folder the bench names (never ui/dist).
export default defineConfig({
  root: import.meta.dirname,
  base: "/",
  build: { emptyOutDir: true, assetsInlineLimit: 0, modulePreload: { polyfill: false }, sourcemap: false },
  logLevel: "error",
});
