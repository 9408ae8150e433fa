#!/usr/bin/env bash
# Runs inside Xvfb and a D-Bus session (started by run.sh): the checks on the program's window and
# on the fixture page. Arguments: APP FIXTURE X11_TOOL WORK_DIR SHOTS_DIR NO_DISPLAY_OK.
set -uo pipefail
exec 2>&1  # run.sh keeps the D-Bus daemon's chatter out of the report; this script's errors stay in
app=$1 fixture=$2 tool=$3 work=$4 shots=$5 no_display_ok=$6
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source=e2e/desktop/window_checks.sh
source "$here/window_checks.sh"
use_fresh_profile "$work"

readonly PASS=1E9E3E FIRST=E0C020

size_of() { xwininfo -id "$1" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }

size_is() { [ "$(size_of "$1")" = "$2" ]; }

minimum_declared() { xprop -id "$1" WM_NORMAL_HINTS | grep -c 'program specified minimum size: 360 by 600' >/dev/null; }

# Asks for 200 x 300 and 300 x 900; the window must keep at least 360 x 600 (polled for 5 s).
resize_below_minimum_refused() {
  local wid=$1 request size w h
  for request in "200 300" "300 900"; do
    xdotool windowsize "$wid" $request
    for _ in $(seq 50); do
      sleep 0.1
      size=$(size_of "$wid") w=${size%x*} h=${size#*x}
      [ "$w" -ge 360 ] && [ "$h" -ge 600 ] && [ "$size" != "${request/ /x}" ] && break
    done
    echo "     asked for ${request/ /x}, window is $size"
    [ "$w" -ge 360 ] && [ "$h" -ge 600 ] || return 1
  done
}

# Colours of the fixture's squares, in the order of checks.txt.
square_colours() {
  local format="" i=0
  while read -r name; do
    format+="%[hex:p{$((40 + 50 * i)),40}] "
    i=$((i + 1))
  done < <(grep -v '^#' "$here/checks.txt")
  convert "$1" -alpha off -depth 8 -format "$format" info:
}

# Waits (at most 60 s) until the last square is painted, then compares every square. The window is
# looked up again on each try: a restart replaces it. Sets `wid` to the window last seen.
fixture_reports() {
  local pid=$1 shot=$2 storage=$3 restart=$4 colours="" expected="" names name
  mapfile -t names < <(grep -v '^#' "$here/checks.txt")
  for name in "${names[@]}"; do
    case $name in
      storage) expected+="$storage " ;;
      restart) expected+="$restart " ;;
      *) expected+="$PASS " ;;
    esac
  done
  for _ in $(seq 120); do
    wid=$(window_of "$pid") || return 1
    # import waits for a window that goes away under it (a restart): bounded.
    timeout 20 import -window "$wid" "$shot" 2>/dev/null && colours=$(square_colours "$shot")
    [ "$(echo "$colours" | awk '{ print $NF }')" = "$PASS" ] && break
    sleep 0.5
  done
  local i=0 ok=0
  read -ra seen <<<"$colours"
  read -ra want <<<"$expected"
  for name in "${names[@]}"; do
    if [ "${seen[$i]:-none}" != "${want[$i]}" ]; then
      echo "     $name: #${seen[$i]:-none}, expected #${want[$i]}"
      ok=1
    fi
    i=$((i + 1))
  done
  return $ok
}

check "without a display: \"Unable to start Orlenta\", status 101" [ "$no_display_ok" = 1 ]

# The program itself.
"$app" >"$work/app.log" 2>&1 &
app_pid=$!
if wid=$(window_of "$app_pid"); then
  check "window titled \"Orlenta\"" title_is "$wid"
  check "window opens at 1280 x 900" size_is "$wid" 1280x900
  check "minimum size 360 x 600 declared" minimum_declared "$wid"
  check "application icon set" has_icon "$wid"
  check "start document painted (background #$BACKGROUND)" painted_background "$wid" "$shots/program.png"
  check "resizing below 360 x 600 refused" resize_below_minimum_refused "$wid"
  check "closing the window ends the program" closes_cleanly "$app_pid" "$wid"
else
  check "program window appears" false
  cat "$work/app.log"
fi

# The fixture build, three times on the same profile: its page reports the bridge, the scheme, the
# navigation rules, local storage kept from the run before and, on the third start, a restart
# through the bridge (the page asks for it once and reports from the restarted program).
for run in 1 2 3; do
  case $run in
    1) storage=$FIRST restart=$FIRST label="IPC refused and allowed calls, scheme, navigation" ;;
    2) storage=$PASS restart=$FIRST label="local storage kept from run 1" ;;
    3) storage=$PASS restart=$PASS label="\"plugin:process|restart\" starts the program again" ;;
  esac
  "$fixture" >"$work/fixture-$run.log" 2>&1 &
  fixture_pid=$!
  if window_of "$fixture_pid" >/dev/null; then
    check "fixture run $run: $label" fixture_reports "$fixture_pid" "$shots/fixture-$run.png" "$storage" "$restart"
    check "fixture run $run: closes" closes_cleanly "$fixture_pid" "$wid"
  else
    check "fixture run $run: window appears" false
    cat "$work/fixture-$run.log"
  fi
done

check "local storage kept under the XDG data home, in app.orlenta.desktop" \
  [ -s "$XDG_DATA_HOME/app.orlenta.desktop/localstorage/orlenta_app_0.localstorage" ]

echo "desktop: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
