#!/usr/bin/env bash
# Ordered word comparison against npm `diff` on BSB words of the content tree (CONTENT_DIR, default
# the sample): the connected pair with the most words and the 2,000 × 2,000 cell limit.
# Rounds: ORLENTA_BENCH_ROUNDS (default 11). Needs no build folder.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$here/../../ui"
node "$here/run.mjs"
