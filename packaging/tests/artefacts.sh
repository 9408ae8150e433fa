# shellcheck shell=bash disable=SC2034  # sourced; the names are for the sourcing test
# The package tests' common ground; source it with BUILD as $1. Sets top, build, version, deb,
# portable and tool (orlenta-x11-tool, for the window checks), and `require FILE...`, which stops
# the test with a hint when something is not built yet.
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$(cd "${1:?usage: $(basename "$0") BUILD}" && pwd)
version=$(node -p 'require(process.argv[1]).version' "$top/ui/package.json")
deb="$build/package/orlenta_${version}_amd64.deb"
portable="$build/package/orlenta-$version-linux-x86_64"
tool="$build/tests/host/orlenta-x11-tool"
readonly APP_ID=app.orlenta.desktop

require() {
  local needed
  for needed in "$@"; do
    [ -e "$needed" ] || { echo "$(basename "$0"): $needed is missing; run make build package" >&2; exit 1; }
  done
}
