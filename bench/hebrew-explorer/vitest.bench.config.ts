// The Hebrew explorer search figures, run from ui/ (bench/hebrew-explorer/run.sh).
export default {
  test: { include: ["../bench/hebrew-explorer/*.bench.ts"], testTimeout: 600_000 },
};
