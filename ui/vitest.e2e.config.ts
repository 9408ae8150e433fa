import { defineConfig } from "vitest/config";

// Browser tests: playwright-core drives Debian's Chromium against orlenta-serve.
export default defineConfig({
  test: {
    include: ["e2e/**/*.e2e.ts"],
    testTimeout: 60_000,
    hookTimeout: 120_000,
    // A polled condition waits as long as a page may take on a busy machine, not a second.
    expect: { poll: { timeout: 10_000 } },
    // Each file starts its own server and browser on free ports and temporary folders, so two
    // files run side by side; more would only queue for the two cores the suite is sized for.
    fileParallelism: true,
    maxWorkers: 2,
    // A browser test that fails once in CI runs again once; a real fault fails both times.
    retry: process.env.CI ? 1 : 0,
  },
});
