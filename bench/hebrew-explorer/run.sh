#!/usr/bin/env bash
# Hebrew explorer search against a plain includes scan, in Node on the sample tree
# (CONTENT_DIR to use another; rounds: ORLENTA_BENCH_ROUNDS, default 21).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$here/../../ui"
npx vitest run --config ../bench/hebrew-explorer/vitest.bench.config.ts --silent=false --reporter=verbose
