#!/usr/bin/env bash
# Lectionary figures against the build folder $1 (its pack holds the built interface, ui/dist):
#   1. passage search for "Psalms" against a bare overlap loop (Vitest bench, in Node);
#   2. opening the lectionary view against the library overview in Chromium (ORLENTA_BENCH_ROUNDS, default 15);
#   3. the bytes the calendar table adds to the script module.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: bench/lectionary/run.sh BUILD_DIR}" && pwd)
cd "$here/../../ui"
npx vitest bench --run --config ../bench/lectionary/vitest.bench.config.ts
node "$here/open-page.mjs" "$build/pack/orlenta.orlpack" "$build/src/content/orlenta-serve" "${ORLENTA_BENCH_ROUNDS:-15}"
node "$here/table-bytes.mjs"
