#!/usr/bin/env bash
# Reference-work figures against the build folder $1 (its pack holds the built interface, ui/dist):
# Keil & Delitzsch Psalm 1 loaded to painted in the library's commentary view, against Ruth 4
# (ORLENTA_BENCH_ROUNDS, default 9).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: bench/reference/run.sh BUILD_DIR}" && pwd)
node "$here/open-commentary.mjs" "$build/pack/orlenta.orlpack" "$build/src/content/orlenta-serve" "${ORLENTA_BENCH_ROUNDS:-9}"
