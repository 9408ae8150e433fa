#!/usr/bin/env bash
# Index build time of orlenta-index on the sample tree and on a synthetic full-size library
# (bench/index/generate_library.py), with 1 and 2 threads, without the blob cache.
# Usage: bench/index/run.sh BUILD_DIR   (the synthetic tree is kept in BUILD_DIR/bench-library)
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:?usage: run.sh BUILD_DIR}" && pwd)
sample=${CONTENT_DIR:-$(cd "$top/../shared/sample-content" && pwd)}
synthetic="$build/bench-library"
index="$build/src/content/orlenta-index"
[ -d "$synthetic" ] || python3 "$top/bench/index/generate_library.py" "$sample" "$synthetic"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for tree in "$sample" "$synthetic"; do
  for threads in 1 2; do
    rm -rf "$scratch/out"
    /usr/bin/time -f "$(basename "$tree") threads=$threads: %e s wall, %U s user, %S s system, %M KB peak" \
      "$index" "$tree" "$scratch/out" --no-cache --threads "$threads" >/dev/null
  done
done
