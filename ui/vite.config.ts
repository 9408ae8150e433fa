import { defineConfig } from "vite";
import { lectionaryCalendarPlugin } from "./scripts/lectionaryCalendarPlugin";

// Addresses of packaged content (the font releases under /fonts/ and /corpus/) are served beside
// the interface, not built into it: they stay as written.
const PACKAGED_CONTENT = /^\/(fonts|corpus)\//;

// One script module and one stylesheet, named by content hash; nothing inline.
export default defineConfig({
  plugins: [lectionaryCalendarPlugin()],
  build: {
    outDir: "dist",
    emptyOutDir: true,
    assetsInlineLimit: 0,
    modulePreload: { polyfill: false },
    cssCodeSplit: false,
    sourcemap: false,
    rolldownOptions: {
      external: (id) => PACKAGED_CONTENT.test(id),
      output: {
        entryFileNames: "assets/index-[hash].js",
        chunkFileNames: "assets/index-[hash].js",
        assetFileNames: "assets/index-[hash][extname]",
        codeSplitting: false,
      },
    },
  },
  test: {
    environment: "node",
    include: ["src/**/*.test.ts", "src/**/*.test.tsx"],
  },
});
