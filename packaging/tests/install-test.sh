#!/usr/bin/env bash
# The install test of the .deb: installed with dpkg into a fresh, empty root (dpkg --root), its
# dependencies resolved by apt-get install --simulate against a system with nothing installed,
# the installed program started under Xvfb (window titled "Orlenta", icon set, window class as the
# desktop entry says, start document painted), then purged: the root must hold what it held before.
# The variant in a debootstrapped Debian 12 chroot is install-test-chroot.sh (make test-install-chroot).
#   Usage: packaging/tests/install-test.sh BUILD
set -euo pipefail
# shellcheck source=packaging/tests/artefacts.sh
source "$(dirname "$0")/artefacts.sh"
require "$deb" "$tool"

work=$(mktemp -d /tmp/orlenta-install-XXXXXX)
session=""
cleanup() {
  if [ -n "$session" ]; then kill -TERM -- "-$session" 2>/dev/null || true; fi
  # The web view's helper processes outlive the window by a moment and may still write their
  # caches below the session folder: try again for a few seconds before giving up.
  for _ in 1 2 3 4 5 6 7 8 9; do
    rm -rf "$work" 2>/dev/null && return 0
    sleep 1
  done
  rm -rf "$work"
}
trap cleanup EXIT

# The dependency line, resolved from the package lists as for a system with nothing installed
# (the installed state is used only when this machine has no package lists).
: >"$work/empty-status"
status_file="$work/empty-status"
if ! compgen -G "/var/lib/apt/lists/*_Packages*" >/dev/null; then
  status_file=/var/lib/dpkg/status
  echo "install test: no apt package lists; resolving against the installed packages"
fi
if apt-get install --simulate --no-install-recommends -o Dir::State::status="$status_file" "$deb" >"$work/simulate.txt" 2>&1 &&
  grep -q '^Inst orlenta ' "$work/simulate.txt"; then
  echo "ok   apt-get install --simulate resolves the dependencies ($(grep -c '^Inst ' "$work/simulate.txt") packages)"
else
  cat "$work/simulate.txt"
  echo "FAIL apt-get install --simulate resolves the dependencies"
  exit 1
fi

# An empty root with its own dpkg database.
root="$work/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
: >"$root/var/lib/dpkg/status"
: >"$root/var/lib/dpkg/available"
snapshot() { (cd "$root" && find . -path ./var/lib/dpkg -prune -o -print | sort); }
snapshot >"$work/before.txt"
dpkg --root="$root" --force-depends --install "$deb" >"$work/dpkg-install.txt" 2>&1 ||
  { cat "$work/dpkg-install.txt"; echo "FAIL dpkg --root --install"; exit 1; }
echo "ok   dpkg --root --install"

# Displays from :120 up, so a desktop test running beside it (from :99) never picks the same one.
timeout 300 xvfb-run -a -n 120 -s "-screen 0 1600x1200x24" \
  dbus-run-session -- bash "$top/packaging/tests/install-session.sh" "$root" "$tool" "$work" root 2>"$work/dbus.log" &
session=$!
status=0
wait "$session" || status=$?
session=""

dpkg --root="$root" --purge orlenta >"$work/dpkg-purge.txt" 2>&1 ||
  { cat "$work/dpkg-purge.txt"; echo "FAIL dpkg --root --purge"; exit 1; }
snapshot >"$work/after.txt"
if diff -u "$work/before.txt" "$work/after.txt"; then
  echo "ok   dpkg --root --purge leaves nothing behind"
else
  echo "FAIL dpkg --root --purge leaves nothing behind"
  status=1
fi
exit "$status"
