#!/usr/bin/env bash
# Builds the two installable artefacts into BUILD/package/:
#   orlenta_<version>_amd64.deb          the program that the package manager installs and updates
#                                        (built with self-update off)
#   orlenta-<version>-linux-x86_64       the portable single-file executable that updates itself
#                                        (the installer the update manifest's "linux-x86_64" names)
# Usage: packaging/build-packages.sh BUILD JOBS
# Both come from one Release build folder, BUILD-package, configured once per variant; only the
# compiled-in self-update setting differs between them. Timestamps come from SOURCE_DATE_EPOCH (the
# last commit) and source paths are mapped away, so the same sources give the same bytes.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: build-packages.sh BUILD JOBS}
jobs=${2:-2}
mkdir -p "$build"
build=$(cd "$build" && pwd)
work="$build-package"
out="$build/package"
content_dir=${CONTENT_DIR:-$(cd "$top/../shared/sample-content" && pwd)}

SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$top" log -1 --format=%ct)}
export SOURCE_DATE_EPOCH
version=$(node -p 'require(process.argv[1]).version' "$top/ui/package.json")

# Debian's optimisation and hardening flags; the source and build paths never reach the program's
# bytes. Warnings are the ordinary build's business (-Werror there), not the release's.
map="-ffile-prefix-map=$top=. -ffile-prefix-map=$work=build"
hardening="-D_FORTIFY_SOURCE=2 -fstack-protector-strong -fstack-clash-protection -fcf-protection"

configure() {
  cmake -S "$top" -B "$work" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORLENTA_WERROR=OFF \
    -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DCONTENT_DIR="$content_dir" -DORLENTA_SELF_UPDATE="$1" \
    -DCMAKE_C_FLAGS="$hardening $map" -DCMAKE_CXX_FLAGS="$hardening $map" -DCMAKE_ASM_FLAGS="$map" \
    -DCMAKE_EXE_LINKER_FLAGS="-Wl,-z,relro -Wl,-z,now" \
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
  cmake --build "$work" -j "$jobs" --target orlenta orlenta_package_files
}

rm -rf "$out"
mkdir -p "$out"

# The .deb: self-update off, since the package repository brings the updates.
configure OFF
rm -rf "$work/cpack"
cpack --config "$work/CPackConfig.cmake" -B "$work/cpack" >/dev/null
cp "$work/cpack/orlenta_${version}_amd64.deb" "$out/"

# The portable executable: self-update on, stripped like the program in the .deb.
configure ON
strip -o "$out/orlenta-$version-linux-x86_64" "$work/src/main/orlenta"
chmod 0755 "$out/orlenta-$version-linux-x86_64"

(cd "$out" && sha256sum orlenta_*.deb orlenta-*-linux-x86_64)
