#!/usr/bin/env bash
# Content table benchmarks against the build folder $1:
#   1. open + first lookup, lookup, decode and serve() (Google Benchmark, medians of 5 runs);
#   2. pack time (cold, unchanged, one file changed) and table size on a synthetic tree of the
#      full release's shape, scaled by ORLENTA_BENCH_SCALE (default 0.05; 1 = 87,528 entries).
# orlenta-serve against nginx is bench/serve.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:?usage: bench/content/run.sh BUILD_DIR}
scale=${ORLENTA_BENCH_SCALE:-0.05}
content_dir=${CONTENT_DIR:-$(cd "$here/../../.." && pwd)/shared/sample-content}
chapters_release=corpus/bsb-2026-09-05-m2-v1

work=$(mktemp -d)
cleanup() { rm -rf "$work"; }
trap cleanup EXIT

TIMEFORMAT='%R s wall, %U s user, %S s sys'
timed() {
  local label=$1
  shift
  { time "$@" > "$work/out.txt"; } 2> "$work/time.txt"
  cat "$work/out.txt"
  echo "$label: $(tail -n 1 "$work/time.txt")"
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }

echo "-- table: open, lookup, decode, serve()"
chapter=$(find "$content_dir/$chapters_release" -name '*.json' -size +28k -size -33k | sort | awk 'NR == 1')
ORLENTA_BENCH_CHAPTER=${chapter:-} "$build/bench/content/content_bench" \
  --benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_min_time=0.2 \
  2>&1 | grep -E "^(BM_|Benchmark|-)" | grep -v -E "_(mean|stddev|cv) "
[ -n "$chapter" ] && echo "decoded chapter: ${chapter#"$content_dir"/}"

echo "-- pack: synthetic tree at scale $scale"
python3 "$here/generate_tree.py" "$work/synth" --scale "$scale"
pack=("$build/src/content/orlenta-pack" "$work/synth/content" "$work/synth/interface" "$work/out"
      --cache-dir "$work/cache")
timed "cold pack" "${pack[@]}"
timed "re-pack, nothing changed" "${pack[@]}"
one=$(find "$work/synth/content/corpus" -name '*.json' | sort | awk 'NR == 1')
printf ' ' >> "$one"
timed "re-pack, one file changed" "${pack[@]}"
raw=$(du -sb --apparent-size "$work/synth/content" "$work/synth/interface" | awk '{s += $1} END {print s}')
table=$(stat -c %s "$work/out/orlenta.orlpack")
echo "raw tree: $raw bytes; table: $table bytes ($(ratio "$table" "$raw") of raw)"
