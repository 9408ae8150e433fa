#!/usr/bin/env bash
# Septuagint research search against a plain includes scan, on a synthetic research release of the
# full shape made from the content tree's Nestle 1904 words (CONTENT_DIR, default the sample); the
# release is made in memory and never written. Rounds: ORLENTA_BENCH_ROUNDS (default 11). Needs no
# build folder.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$here/../../ui"
node "$here/run.mjs"
