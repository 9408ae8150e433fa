#!/usr/bin/env bash
# Updater benchmark against the build folder $1: minisign verification of a 64 MiB installer
# (prehashed "ED" and legacy "Ed") against one SHA-256 pass over the same bytes, medians of 5 runs.
set -euo pipefail
build=${1:?usage: bench/updater/run.sh BUILD_DIR}
"$build/bench/updater/updater_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_min_time=0.5 | grep -E "Benchmark|median"
