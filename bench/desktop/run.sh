#!/usr/bin/env bash
# Start-up to first paint: from process start until the start document's background (#faf8f2) shows
# in the window, for `orlenta` and for a minimal WebKitGTK window loading an empty page from a
# custom scheme (orlenta-bench-baseline), alternated in one run under Xvfb; prints the medians and
# their ratio. Not a test: nothing is asserted.
#   bench/desktop/run.sh BUILD_DIR        (rounds: ORLENTA_BENCH_ROUNDS, default 7)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: bench/desktop/run.sh BUILD_DIR}" && pwd)
rounds=${ORLENTA_BENCH_ROUNDS:-7}
app="$build/src/main/orlenta"
baseline="$build/bench/desktop/orlenta-bench-baseline"
tool="$build/tests/host/orlenta-x11-tool"
for program in "$app" "$baseline" "$tool"; do
  [ -x "$program" ] || { echo "desktop bench: $program is missing; build first" >&2; exit 1; }
done

work=$(mktemp -d /tmp/orlenta-bench-desktop-XXXXXX)
session=""
cleanup() {
  if [ -n "$session" ]; then kill -TERM -- "-$session" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# `timeout` runs in a process group of its own, which cleanup ends whatever is left.
timeout 900 xvfb-run -a -s "-screen 0 1600x1200x24" \
  dbus-run-session -- bash "$here/measure.sh" "$app" "$baseline" "$tool" "$work" "$rounds" 2>"$work/dbus.log" &
session=$!
status=0
wait "$session" || status=$?
exit "$status"
