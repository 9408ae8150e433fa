#!/usr/bin/env bash
# Interface benchmarks: Chromium (playwright-core) against orlenta-serve from BUILD_DIR (its pack must
# hold the current ui/dist): the Greek words test page, the study panel, and page loads against static
# pages of the same text. Rounds: ORLENTA_BENCH_ROUNDS (each file's default applies when unset).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: bench/interface/run.sh BUILD_DIR}" && pwd)
cd "$here/../../ui"
ORLENTA_BUILD="$build" npx vitest run --config vitest.bench.config.ts --reporter=verbose --silent=false
