#!/usr/bin/env bash
# A short, bounded run of every libFuzzer target built in $1/fuzz, $2 seconds each, starting from
# the kept corpus in fuzz/corpus/<name without "fuzz_"> (copied: a smoke run changes nothing).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:?usage: fuzz/run-all.sh BUILD_DIR SECONDS}
seconds=${2:-5}
found=0
for target in "$build"/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  found=1
  name=$(basename "$target")
  corpus=$(mktemp -d)
  seeds="$here/corpus/${name#fuzz_}"
  [ -d "$seeds" ] && cp -r "$seeds"/. "$corpus"/
  echo "fuzzing $name for ${seconds}s"
  "$target" -max_total_time="$seconds" -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
    -artifact_prefix="$corpus/" "$corpus" 2>&1 | tail -n 12
  rm -rf "$corpus"
done
[ "$found" = 1 ] || { echo "no fuzz targets built"; exit 1; }
