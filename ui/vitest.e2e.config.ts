import { defineConfig } from "vitest/config";

// Browser tests: playwright-core drives Debian's Chromium against orlenta-serve.
export default defineConfig({
  test: {
    include: ["e2e/**/*.e2e.ts"],
    testTimeout: 60_000,
    hookTimeout: 120_000,
    fileParallelism: false,
  },
});
