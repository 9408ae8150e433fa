// The lectionary's in-process figures, run from ui/ (bench/lectionary/run.sh).
export default {
  test: { benchmark: { include: ["../bench/lectionary/*.bench.ts"] } },
};
