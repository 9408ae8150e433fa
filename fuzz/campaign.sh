#!/usr/bin/env bash
# The fuzzing campaign: every target in $1/fuzz for $2 seconds each, one after another, from the
# kept corpus in fuzz/corpus/<name without "fuzz_">. New inputs are merged back into that corpus,
# minimised by edge coverage (hit counts left out, which keeps it small), so later runs resume
# where this one stopped. Crashing inputs are kept in
# fuzz/findings/ and make the script fail. Usage: fuzz/campaign.sh BUILD_DIR SECONDS [TARGET...]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:?usage: fuzz/campaign.sh BUILD_DIR SECONDS [TARGET...]}
seconds=${2:?usage: fuzz/campaign.sh BUILD_DIR SECONDS [TARGET...]}
shift 2
targets=("$@")
if [ ${#targets[@]} = 0 ]; then
  for target in "$build"/fuzz/fuzz_*; do [ -x "$target" ] && targets+=("$(basename "$target")"); done
fi
mkdir -p "$here/findings"
failed=0
for name in "${targets[@]}"; do
  target="$build/fuzz/$name"
  corpus="$here/corpus/${name#fuzz_}"
  work=$(mktemp -d)
  mkdir -p "$corpus"
  echo "$(date -u +%FT%TZ) $name: ${seconds}s from $(ls "$corpus" | wc -l) inputs"
  if ! "$target" -max_total_time="$seconds" -rss_limit_mb=2048 -max_len=65536 -timeout=10 \
      -print_final_stats=1 -artifact_prefix="$here/findings/$name-" "$work" "$corpus" >"$work.log" 2>&1; then
    failed=1
    echo "$name: FAILED, see $here/findings/"
  fi
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb)|^#[0-9]+.*DONE|ERROR' "$work.log" | tail -n 4
  merged=$(mktemp -d)
  "$target" -merge=1 -use_counters=0 -rss_limit_mb=2048 -max_len=65536 "$merged" "$corpus" "$work" >/dev/null 2>&1 &&
    { rm -rf "$corpus"; mv "$merged" "$corpus"; chmod 755 "$corpus"; }
  echo "$(date -u +%FT%TZ) $name: corpus now $(ls "$corpus" | wc -l) inputs"
  rm -rf "$work" "$work.log" "$merged"
done
exit $failed
