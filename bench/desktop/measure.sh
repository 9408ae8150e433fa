#!/usr/bin/env bash
# Runs inside Xvfb and a D-Bus session (started by run.sh). Arguments: APP BASELINE X11_TOOL WORK ROUNDS.
set -euo pipefail
exec 2>&1
app=$1 baseline=$2 tool=$3 work=$4 rounds=$5
export HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" XDG_CONFIG_HOME="$work/config"
export XDG_RUNTIME_DIR="$work/run" NO_AT_BRIDGE=1
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# A point of page background in both windows: left of the interface's content column.
paint() { "$tool" first-paint "$1" faf8f2 20 400 60000 "$2"; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One unmeasured start of each: the profile directories and the system's file caches are warm after.
paint Orlenta "$app" >/dev/null
paint Baseline "$baseline" >/dev/null
: >"$work/app.ms"
: >"$work/baseline.ms"
for _ in $(seq "$rounds"); do
  paint Orlenta "$app" >>"$work/app.ms"
  paint Baseline "$baseline" >>"$work/baseline.ms"
done
app_ms=$(median <"$work/app.ms")
baseline_ms=$(median <"$work/baseline.ms")
echo "orlenta  ms: $(tr '\n' ' ' <"$work/app.ms")"
echo "baseline ms: $(tr '\n' ' ' <"$work/baseline.ms")"
awk -v a="$app_ms" -v b="$baseline_ms" -v n="$rounds" \
  'BEGIN { printf "desktop first paint, median of %d: orlenta %.0f ms, baseline %.0f ms, ratio %.2f\n", n, a, b, a / b }'
