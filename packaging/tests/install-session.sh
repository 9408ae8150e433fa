#!/usr/bin/env bash
# Runs inside Xvfb and a D-Bus session (started by install-test.sh or install-test-chroot.sh):
# starts the program installed under ROOT the way its desktop entry says and checks its window.
#   Arguments: ROOT X11_TOOL WORK_DIR HOW
# HOW is "root" (ROOT/usr/bin/orlenta with this machine's libraries) or "chroot" (/usr/bin/orlenta
# inside ROOT, which has the display's socket and its own libraries).
set -uo pipefail
exec 2>&1
root=$1 tool=$2 work=$3 how=$4
top=$(cd "$(dirname "$0")/../.." && pwd)
readonly APP_ID=app.orlenta.desktop  # the desktop entry's name
entry="$root/usr/share/applications/$APP_ID.desktop"

# shellcheck source=e2e/desktop/window_checks.sh
source "$top/e2e/desktop/window_checks.sh"
use_fresh_profile "$work/session"

entry_value() { grep -m1 "^$1=" "$entry" | cut -d= -f2-; }
class_is() {
  local seen want
  seen=$(xprop -id "$1" WM_CLASS)
  want="WM_CLASS(STRING) = \"$APP_ID\", \"$(entry_value StartupWMClass)\""
  [ "$seen" = "$want" ] || { echo "     $seen, expected $want"; return 1; }
}

# Exec names the program on the PATH: inside ROOT that is ROOT/usr/bin.
program="/usr/bin/$(entry_value Exec)"
check "the desktop entry's Exec names the installed program" [ -x "$root$program" ]
if [ "$how" = chroot ]; then
  home=/tmp/orlenta-home
  mkdir -p "$root$home/run" && chmod 700 "$root$home/run"
  [ -z "${XAUTHORITY:-}" ] || cp "$XAUTHORITY" "$root$home/Xauthority"
  chroot "$root" env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" XAUTHORITY="$home/Xauthority" \
    DBUS_SESSION_BUS_ADDRESS="${DBUS_SESSION_BUS_ADDRESS:-}" HOME="$home" XDG_RUNTIME_DIR="$home/run" \
    XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" XDG_CONFIG_HOME="$home/config" NO_AT_BRIDGE=1 \
    "$program" >"$work/program.log" 2>&1 &
else
  "$root$program" >"$work/program.log" 2>&1 &
fi
pid=$!
if wid=$(window_of "$pid"); then
  check "window titled \"Orlenta\"" title_is "$wid"
  check "application icon set" has_icon "$wid"
  check "window class is the desktop entry's StartupWMClass" class_is "$wid"
  check "start document painted (background #$BACKGROUND)" painted_background "$wid" "$work/installed.png"
  check "closing the window ends the program" closes_cleanly "$pid" "$wid"
else
  check "the installed program's window appears" false
  cat "$work/program.log"
fi

echo "installed program: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
