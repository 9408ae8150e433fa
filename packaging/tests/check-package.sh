#!/usr/bin/env bash
# Checks what `make package` built in BUILD/package/: the .deb's control data and file list with
# modes, its desktop entry (desktop-file-validate) and AppStream metadata (appstreamcli), lintian
# (errors fail, warnings are listed), the portable executable, and make install-user /
# uninstall-user in a scratch home.   Usage: packaging/tests/check-package.sh BUILD
set -uo pipefail
# shellcheck source=packaging/tests/artefacts.sh
source "$(dirname "$0")/artefacts.sh"
# shellcheck source=e2e/desktop/window_checks.sh
source "$top/e2e/desktop/window_checks.sh"  # for `check`
require "$deb" "$portable"
out="$build/package"
readonly SIZES="16 24 32 48 64 128 256 512"

work=$(mktemp -d /tmp/orlenta-package-check-XXXXXX)
trap 'rm -rf "$work"' EXIT

field() { dpkg-deb --field "$deb" "$1"; }
control_is() {
  local name=$1 want=$2 seen
  seen=$(field "$name")
  [ "$seen" = "$want" ] || { echo "     $name: \"$seen\", expected \"$want\""; return 1; }
}
depends_on_webkit() {
  field Depends | tr ',' '\n' | grep -Eq '^ *libwebkit2gtk-4\.1-0( |$)' || { echo "     Depends: $(field Depends)"; return 1; }
}
info_readable() { dpkg-deb --info "$deb" >"$work/info.txt" && grep -q '^ Package: orlenta$' "$work/info.txt"; }

check "dpkg-deb --info reads the package" info_readable
check "package name orlenta" control_is Package orlenta
check "version $version, from ui/package.json" control_is Version "$version"
check "architecture amd64" control_is Architecture amd64
check "section education" control_is Section education
check "the dependencies, computed from the program, name libwebkit2gtk-4.1-0" depends_on_webkit

# Every file with its mode and owner; directories are left out.
expected_files() {
  echo "-rwxr-xr-x root/root ./usr/bin/orlenta"
  echo "-rw-r--r-- root/root ./usr/share/applications/$APP_ID.desktop"
  echo "-rw-r--r-- root/root ./usr/share/doc/orlenta/changelog.gz"
  echo "-rw-r--r-- root/root ./usr/share/doc/orlenta/copyright"
  for size in $SIZES; do echo "-rw-r--r-- root/root ./usr/share/icons/hicolor/${size}x${size}/apps/$APP_ID.png"; done
  echo "-rw-r--r-- root/root ./usr/share/metainfo/$APP_ID.metainfo.xml"
}
contents_are_exact() {
  dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $1, $2, $6 }' | sort >"$work/contents.txt"
  expected_files | sort >"$work/expected.txt"
  diff -u "$work/expected.txt" "$work/contents.txt"
}
directories_are_0755() {
  ! dpkg-deb --contents "$deb" | awk '$1 ~ /^d/ && $1 != "drwxr-xr-x" { print; bad = 1 } END { exit !bad }'
}
check "dpkg-deb --contents: exactly the program, desktop entry, metadata, icons and documents, with their modes" contents_are_exact
check "directories 0755" directories_are_0755

mkdir -p "$work/root"
dpkg-deb --extract "$deb" "$work/root"
share="$work/root/usr/share"

icons_have_their_sizes() {
  local size seen ok=0
  for size in $SIZES; do
    seen=$(identify -format '%wx%h' "$share/icons/hicolor/${size}x${size}/apps/$APP_ID.png" 2>/dev/null)
    [ "$seen" = "${size}x${size}" ] || { echo "     ${size}x${size} icon is \"$seen\""; ok=1; }
  done
  return $ok
}
entry_value() { grep -m1 "^$1=" "$share/applications/$APP_ID.desktop" | cut -d= -f2-; }
entry_is() {
  local seen
  seen=$(entry_value "$1")
  [ "$seen" = "$2" ] || { echo "     $1=\"$seen\", expected \"$2\""; return 1; }
}
validates_desktop_entry() { desktop-file-validate "$1"; }
validates_metainfo() { appstreamcli validate --no-net "$share/metainfo/$APP_ID.metainfo.xml"; }
metainfo_has() { grep -q "$1" "$share/metainfo/$APP_ID.metainfo.xml" || { echo "     no $1"; return 1; }; }
changelog_names_version() { zcat "$share/doc/orlenta/changelog.gz" | head -1 | grep -q "^orlenta ($version) "; }

check "icons at ${SIZES// /, } px" icons_have_their_sizes
check "desktop-file-validate" validates_desktop_entry "$share/applications/$APP_ID.desktop"
check "desktop entry: Name" entry_is Name Orlenta
check "desktop entry: Exec" entry_is Exec orlenta
check "desktop entry: Icon" entry_is Icon "$APP_ID"
check "desktop entry: Categories" entry_is Categories "Education;"
check "desktop entry: StartupWMClass (the window's class)" entry_is StartupWMClass Orlenta
check "desktop entry: a one-line Comment" [ -n "$(entry_value Comment)" ]
check "appstreamcli validate --no-net" validates_metainfo
for part in "<id>$APP_ID</id>" "<name>Orlenta</name>" "<summary>" "<description>" "<project_license>" \
  "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" "<screenshot type=\"default\">" \
  "<release version=\"$version\" date=\"[0-9-]*\"/>"; do
  check "metadata: $part" metainfo_has "$part"
done
check "changelog names $version" changelog_names_version

# lintian: errors fail the check; warnings (and the rest) are listed for the reader.
lintian_has_no_errors() {
  lintian --fail-on error --display-level ">=warning" --tag-display-limit 0 "$deb" | tee "$work/lintian.txt"
  local status=${PIPESTATUS[0]}
  echo "     lintian: $(grep -c '^E:' "$work/lintian.txt") errors, $(grep -c '^W:' "$work/lintian.txt") warnings"
  return "$status"
}
check "lintian: no errors" lintian_has_no_errors

portable_is_program() {
  [ -x "$portable" ] && file -b "$portable" | grep -q '^ELF 64-bit LSB pie executable, x86-64' &&
    readelf -d "$portable" | grep -q 'Shared library: \[libwebkit2gtk-4\.1\.so\.0\]' &&
    ! readelf -S "$portable" | grep -q '\.debug_info'
}
check "portable executable: a stripped x86-64 program linked to WebKitGTK 4.1" portable_is_program

# make install-user and make uninstall-user in a home that already holds files of its own.
user_install_round_trip() {
  local home="$work/home" before after ok=0
  mkdir -p "$home/.local/bin" "$home/.local/share/applications"
  echo "theirs" >"$home/.local/bin/other-tool"
  echo "theirs" >"$home/.local/share/applications/other.desktop"
  before=$(cd "$home" && find . | sort)
  HOME="$home" XDG_DATA_HOME="" bash "$top/packaging/user-install.sh" install "$out" >/dev/null || return 1
  local entry="$home/.local/share/applications/$APP_ID.desktop"
  cmp -s "$portable" "$home/.local/bin/orlenta" || { echo "     the portable executable was not copied"; ok=1; }
  [ -x "$home/.local/bin/orlenta" ] || { echo "     ~/.local/bin/orlenta is not executable"; ok=1; }
  grep -qx "Exec=\"$home/.local/bin/orlenta\"" "$entry" || { echo "     $(grep ^Exec= "$entry")"; ok=1; }
  desktop-file-validate "$entry" || ok=1
  for size in $SIZES; do
    [ -f "$home/.local/share/icons/hicolor/${size}x${size}/apps/$APP_ID.png" ] || { echo "     no ${size}px icon"; ok=1; }
  done
  HOME="$home" XDG_DATA_HOME="" bash "$top/packaging/user-install.sh" uninstall >/dev/null || return 1
  after=$(cd "$home" && find . | sort)
  [ "$before" = "$after" ] || { diff <(echo "$before") <(echo "$after"); ok=1; }
  return $ok
}
check "make install-user puts program, entry and icons under ~/.local; uninstall-user removes exactly them" \
  user_install_round_trip

echo "package: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
