#!/usr/bin/env bash
# The search release of the synthetic full-size library, for the query benchmark
# (ORLENTA_BENCH_LIBRARY=full): the library is generated once into BUILD_DIR/bench-library and
# indexed into BUILD_DIR/bench-library-search. Never committed.
#   Usage: bench/index/full-size-release.sh BUILD_DIR
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:?usage: full-size-release.sh BUILD_DIR}" && pwd)
sample=${CONTENT_DIR:-$(cd "$top/../shared/sample-content" && pwd)}
[ -d "$build/bench-library" ] || python3 "$top/bench/index/generate_library.py" "$sample" "$build/bench-library"
"$build/src/content/orlenta-index" "$build/bench-library" "$build/bench-library-search"
