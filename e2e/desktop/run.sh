#!/usr/bin/env bash
# The desktop test: the program and its fixture build, each in a real window under Xvfb.
#   e2e/desktop/run.sh BUILD_DIR
# Bounded in time (10 minutes); every process it starts runs in one process group that is ended on
# exit, and
# every file it writes lives in a temporary folder (screenshots are kept in e2e/out/desktop/).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: e2e/desktop/run.sh BUILD_DIR}" && pwd)
app="$build/src/main/orlenta"
fixture="$build/tests/host/orlenta-desktop-fixture"
tool="$build/tests/host/orlenta-x11-tool"

for program in "$app" "$fixture" "$tool"; do
  [ -x "$program" ] || { echo "desktop test: $program is missing; build first" >&2; exit 1; }
done
for command in xvfb-run xdotool xwininfo xprop import convert dbus-run-session timeout; do
  command -v "$command" >/dev/null || { echo "desktop test: $command is missing; run scripts/setup" >&2; exit 1; }
done

work=$(mktemp -d /tmp/orlenta-desktop-XXXXXX)
shots="$here/../out/desktop"
session=""
cleanup() {
  if [ -n "$session" ]; then kill -TERM -- "-$session" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$shots"

# Without a display the program cannot start: the message and status 101, before any window.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/nodisplay" XDG_DATA_HOME="$work/nodisplay/data" \
  XDG_CACHE_HOME="$work/nodisplay/cache" timeout 60 "$app" >"$work/nodisplay.out" 2>"$work/nodisplay.err" || status=$?
no_display_ok=1
if [ "$status" -ne 101 ] || ! grep -q '^Unable to start Orlenta: ' "$work/nodisplay.err"; then
  no_display_ok=0
  echo "no display: status $status, standard error:" && cat "$work/nodisplay.err"
fi

# The rest runs in the process group of `timeout` (its own), which cleanup ends whatever is left.
timeout 600 xvfb-run -a -s "-screen 0 1600x1200x24" \
  dbus-run-session -- bash "$here/session.sh" "$app" "$fixture" "$tool" "$work" "$shots" "$no_display_ok" \
  2>"$work/dbus.log" &
session=$!
status=0
wait "$session" || status=$?
exit "$status"
