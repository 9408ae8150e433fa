#!/usr/bin/env bash
# Interface benchmarks: Chromium (playwright-core) against orlenta-serve from BUILD_DIR, with the
# Greek words test page. Rounds: ORLENTA_BENCH_ROUNDS (default 21 draws of each kind).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: bench/interface/run.sh BUILD_DIR}" && pwd)
cd "$here/../../ui"
ORLENTA_BUILD="$build" npx vitest run --config vitest.bench.config.ts --reporter=verbose --silent=false
