# The checks on a program's window under Xvfb, shared by the desktop test (session.sh) and the
# package tests (packaging/tests/). Source it; `check` counts into
# `passed` and `failed`. closes_cleanly needs `tool`, the path of orlenta-x11-tool.

# A fresh per-user profile under $1: the web view's data directory must start empty and persist
# across runs.
use_fresh_profile() {
  local work=$1
  export HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" XDG_CONFIG_HOME="$work/config"
  export XDG_RUNTIME_DIR="$work/run" NO_AT_BRIDGE=1
  mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
}

readonly BACKGROUND=FAF8F2
passed=0
failed=0

check() {
  local name=$1
  shift
  if "$@"; then
    passed=$((passed + 1))
    echo "ok   $name"
  else
    failed=$((failed + 1))
    echo "FAIL $name"
  fi
}

# Waits (at most 60 s) for the visible window titled "Orlenta" of program $1; prints its id.
window_of() {
  local pid=$1 id
  for _ in $(seq 600); do
    id=$(xdotool search --onlyvisible --name '^Orlenta$' 2>/dev/null | head -1)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

title_is() { xprop -id "$1" _NET_WM_NAME | grep -cx '_NET_WM_NAME(UTF8_STRING) = "Orlenta"' >/dev/null; }

has_icon() { xprop -id "$1" _NET_WM_ICON | grep -c 'Icon (48 x 48)' >/dev/null; }

# Share of the window's pixels in the background colour, from a screenshot taken now.
background_share() {
  timeout 20 import -window "$1" "$2" 2>/dev/null || { echo 0; return; }
  convert "$2" -alpha off -fill white -opaque "#$BACKGROUND" -fill black +opaque white -format '%[fx:mean]' info:
}

# Waits (at most 60 s) until at least a quarter of the window shows the background colour.
painted_background() {
  local share
  for _ in $(seq 120); do
    share=$(background_share "$1" "$2")
    awk -v s="$share" 'BEGIN { exit !(s >= 0.25) }' && { echo "     $share of the window is #$BACKGROUND"; return 0; }
    sleep 0.5
  done
  echo "     only $share of the window is #$BACKGROUND"
  return 1
}

# Closes the window as a window manager would and expects the program to end with status 0.
closes_cleanly() {
  local pid=$1 wid=$2 status
  "$tool" close "$wid"
  for _ in $(seq 200); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid"; fi
  wait "$pid"
  status=$?
  [ "$status" -eq 0 ] || { echo "     exit status $status"; return 1; }
}
