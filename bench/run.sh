#!/usr/bin/env bash
# Runs every benchmark suite (bench/*/run.sh) against the build folder given as $1.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:?usage: bench/run.sh BUILD_DIR}
for suite in "$here"/*/run.sh; do
  [ -f "$suite" ] || continue
  echo "== $(basename "$(dirname "$suite")")"
  bash "$suite" "$build"
done
