#!/usr/bin/env bash
# make install-user / make uninstall-user: the portable executable, its desktop entry and its icons
# under the XDG user directories, for one user without the package manager. That copy updates
# itself (the user owns the file).
#   user-install.sh install PACKAGE_DIR    (the folder `make package` fills)
#   user-install.sh uninstall
# The desktop entry and the icons are those of the .deb, with Exec pointing at the copied file.
# Uninstalling removes those files and then the folders that are left empty by it, up to $HOME.
set -euo pipefail
readonly APP_ID=app.orlenta.desktop
bin_dir="$HOME/.local/bin"
data_home="${XDG_DATA_HOME:-$HOME/.local/share}"
program="$bin_dir/orlenta"
entry="$data_home/applications/$APP_ID.desktop"
icons="$data_home/icons/hicolor"
unpacked=""

install_user() {
  local package_dir=$1 portable deb
  portable=$(find "$package_dir" -maxdepth 1 -name 'orlenta-*-linux-x86_64' | head -1)
  deb=$(find "$package_dir" -maxdepth 1 -name 'orlenta_*_amd64.deb' | head -1)
  [ -n "$portable" ] && [ -n "$deb" ] || { echo "install-user: run make package first" >&2; exit 1; }
  case $program in
    *[\"\`\$\\%]* | *$'\n'*) echo "install-user: $program cannot be named in a desktop entry" >&2; exit 1 ;;
  esac
  unpacked=$(mktemp -d)
  trap 'rm -rf "$unpacked"' EXIT
  dpkg-deb --fsys-tarfile "$deb" | tar -x -C "$unpacked" ./usr/share/applications ./usr/share/icons

  mkdir -p "$bin_dir" "$(dirname "$entry")"
  # Beside the old copy first, then renamed over it: a running copy keeps running.
  install -m 0755 "$portable" "$program.new" && mv -f "$program.new" "$program"
  awk -v exec="Exec=\"$program\"" '/^Exec=/ { print exec; next } { print }' \
    "$unpacked/usr/share/applications/$APP_ID.desktop" >"$entry"
  chmod 0644 "$entry"
  (cd "$unpacked/usr/share/icons/hicolor" && find . -name "$APP_ID.png") | while read -r icon; do
    install -D -m 0644 "$unpacked/usr/share/icons/hicolor/$icon" "$icons/$icon"
  done
  echo "installed $program, $entry and the icons under $icons"
}

# Removes the file, then its folders while they are empty, never $HOME itself.
remove_with_empty_parents() {
  local file=$1 dir
  [ -e "$file" ] || return 0
  rm -f "$file"
  dir=$(dirname "$file")
  while [ "$dir" != "$HOME" ] && [ "$dir" != / ] && rmdir "$dir" 2>/dev/null; do
    dir=$(dirname "$dir")
  done
}

uninstall_user() {
  remove_with_empty_parents "$program"
  remove_with_empty_parents "$entry"
  if [ -d "$icons" ]; then
    find "$icons" -path "*/apps/$APP_ID.png" -print0 | while IFS= read -r -d '' icon; do
      remove_with_empty_parents "$icon"
    done
  fi
  echo "removed $program, $entry and the icons under $icons"
}

case ${1:-} in
  install) install_user "${2:?usage: user-install.sh install PACKAGE_DIR}" ;;
  uninstall) uninstall_user ;;
  *) echo "usage: user-install.sh install PACKAGE_DIR | uninstall" >&2; exit 2 ;;
esac
