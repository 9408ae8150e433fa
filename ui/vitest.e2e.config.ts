import { defineConfig } from "vitest/config";

// Browser tests: playwright-core drives Debian's Chromium against orlenta-serve.
export default defineConfig({
  test: {
    include: ["e2e/**/*.e2e.ts"],
    testTimeout: 60_000,
    hookTimeout: 120_000,
    fileParallelism: false,
    // A browser test that fails once in CI runs again once; a real fault fails both times.
    retry: process.env.CI ? 1 : 0,
  },
});
