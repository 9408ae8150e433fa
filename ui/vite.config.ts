import { isAbsolute } from "node:path";
import { defineConfig } from "vite";
import { lectionaryCalendarPlugin } from "./scripts/lectionaryCalendarPlugin";

// Addresses of packaged content (the font releases under /fonts/ and /corpus/) are served beside
// the interface, not built into it: they stay as written.
const PACKAGED_CONTENT = /^\/(fonts|corpus)\//;

// The browser tests' build of the interface as served online (offline flag off), so that what the
// desktop program never shows can be tested. Never packaged: it goes to its own folder.
export const ONLINE_TEST_MODE = "online-test";
export const ONLINE_TEST_OUT_DIR = "dist-online-test";

// ORLENTA_RELEASE_PROFILE=/abs/profile.ts builds the interface with that release profile (written
// by scripts/write-release-profile.mjs for another content tree) in place of the generated one, so
// browser tests can serve a fixture tree without rewriting a source file.
const RELEASE_PROFILE_MODULE = /^\.\/releaseProfile\.generated$/;
const releaseProfileOverride = process.env.ORLENTA_RELEASE_PROFILE;
if (releaseProfileOverride !== undefined && !isAbsolute(releaseProfileOverride)) {
  throw new Error(`ORLENTA_RELEASE_PROFILE must be an absolute path: ${releaseProfileOverride}`);
}

// One script module and one stylesheet, named by content hash; nothing inline.
export default defineConfig(({ mode }) => ({
  define: { __ORLENTA_OFFLINE__: JSON.stringify(mode !== ONLINE_TEST_MODE) },
  plugins: [lectionaryCalendarPlugin()],
  resolve: {
    alias: releaseProfileOverride === undefined ? [] : [{ find: RELEASE_PROFILE_MODULE, replacement: releaseProfileOverride }],
  },
  build: {
    outDir: mode === ONLINE_TEST_MODE ? ONLINE_TEST_OUT_DIR : "dist",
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
  // The one background worker, beside the script module as assets/search.worker-{hash}.js.
  worker: {
    format: "es",
    rolldownOptions: { output: { entryFileNames: "assets/search.worker-[hash].js", codeSplitting: false } },
  },
  test: {
    environment: "node",
    include: ["src/**/*.test.ts", "src/**/*.test.tsx"],
  },
}));
