#!/usr/bin/env bash
# The install test in a fresh Debian 12: debootstrap --variant=minbase from the Debian archive, the
# .deb's dependencies installed there with apt, the .deb installed with dpkg, the program started
# inside the chroot on an Xvfb display of this machine and checked as in install-test.sh, then
# purged: the chroot must hold what it held before. Needs root (chroot, mounts) and the network;
# minutes of downloading, so `make test` runs install-test.sh instead.
#   Usage: packaging/tests/install-test-chroot.sh BUILD      (DEBIAN_MIRROR to choose the archive)
set -euo pipefail
# shellcheck source=packaging/tests/artefacts.sh
source "$(dirname "$0")/artefacts.sh"
require "$deb" "$tool"
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
[ "$(id -u)" -eq 0 ] || { echo "chroot install test: needs root (debootstrap, chroot, mount)" >&2; exit 1; }

work=$(mktemp -d /tmp/orlenta-chroot-XXXXXX)
root="$work/root"
session=""
mounted=()
cleanup() {
  if [ -n "$session" ]; then kill -TERM -- "-$session" 2>/dev/null || true; fi
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount "${mounted[$i]}" 2>/dev/null || umount -l "${mounted[$i]}"; done
  rm -rf "$work"
}
trap cleanup EXIT
mount_in_root() {
  mkdir -p "$root$2"
  mount "${@:3}" "$1" "$root$2"
  mounted+=("$root$2")
}
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@"; }
elapsed() { echo "$((SECONDS - $1)) s"; }

start=$SECONDS
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
  { tail -20 "$work/debootstrap.log"; echo "FAIL debootstrap"; exit 1; }
echo "ok   debootstrap --variant=minbase bookworm ($(elapsed $start))"
mount_in_root proc /proc -t proc
mount_in_root /dev /dev --bind
[ -d /tmp/.X11-unix ] || install -d -m 1777 /tmp/.X11-unix
mount_in_root /tmp/.X11-unix /tmp/.X11-unix --bind

start=$SECONDS
cp "$deb" "$root/tmp/orlenta.deb"
in_root apt-get update -q >"$work/apt.log" 2>&1
in_root apt-get satisfy -y -q --no-install-recommends "$(dpkg-deb --field "$deb" Depends)" >>"$work/apt.log" 2>&1 ||
  { tail -20 "$work/apt.log"; echo "FAIL apt-get satisfy the dependencies"; exit 1; }
echo "ok   the dependencies installed with apt ($(elapsed $start), $(grep -c '^Setting up' "$work/apt.log") packages)"

# What is there before: everything but the package database, caches, logs and scratch space. The
# super-user's cache is left out too: the graphics library keeps its shader cache there whatever
# the program's environment says, and it is the user's, not the package's.
snapshot() {
  (cd "$root" && find . \( -path ./proc -o -path ./dev -o -path ./tmp -o -path ./var/lib/dpkg -o -path ./var/lib/apt \
    -o -path ./var/cache -o -path ./var/log -o -path ./root/.cache \) -prune -o -print | sort)
}
snapshot >"$work/before.txt"
in_root dpkg --install /tmp/orlenta.deb >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; echo "FAIL dpkg --install"; exit 1; }
echo "ok   dpkg --install in the chroot"

status=0
timeout 300 xvfb-run -a -s "-screen 0 1600x1200x24" \
  dbus-run-session -- bash "$top/packaging/tests/install-session.sh" "$root" "$tool" "$work" chroot 2>"$work/dbus.log" &
session=$!
wait "$session" || status=$?
session=""

in_root dpkg --purge orlenta >"$work/purge.log" 2>&1 || { cat "$work/purge.log"; echo "FAIL dpkg --purge"; exit 1; }
rm -rf "$root/tmp/orlenta-home"
snapshot >"$work/after.txt"
if diff -u "$work/before.txt" "$work/after.txt"; then
  echo "ok   dpkg --purge leaves nothing behind"
else
  echo "FAIL dpkg --purge leaves nothing behind"
  status=1
fi
exit "$status"
