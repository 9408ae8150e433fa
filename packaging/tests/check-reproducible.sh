#!/usr/bin/env bash
# Builds the packages a second time and expects the same bytes: the .deb and the portable
# executable must not depend on when they were made (archive, changelog and icon timestamps come
# from SOURCE_DATE_EPOCH or are left out). The second build relinks both programs and repacks.
#   Usage: packaging/tests/check-reproducible.sh BUILD JOBS
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:?usage: check-reproducible.sh BUILD JOBS}" && pwd)
jobs=${2:-2}
out="$build/package"
first=$(cd "$out" && sha256sum orlenta_*.deb orlenta-*-linux-x86_64)
rm -rf "$build-package/packaging/icons" "$build-package/packaging/doc/changelog.gz"
sleep 1  # a clock that reached the bytes would now differ
bash "$top/packaging/build-packages.sh" "$build" "$jobs" >/dev/null
second=$(cd "$out" && sha256sum orlenta_*.deb orlenta-*-linux-x86_64)
if [ "$first" = "$second" ]; then
  echo "ok   the packages built again are the same bytes"
  echo "$second" | sed 's/^/     /'
else
  diff <(echo "$first") <(echo "$second")
  echo "FAIL the packages built again are the same bytes"
  exit 1
fi
