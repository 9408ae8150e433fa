import { defineConfig } from "vitest/config";

// Interface benchmarks: Chromium against orlenta-serve, run by bench/interface/run.sh (never by the tests).
export default defineConfig({
  test: {
    include: ["e2e/bench/**/*.bench-e2e.ts"],
    testTimeout: 600_000,
    hookTimeout: 300_000,
    fileParallelism: false,
  },
});
