#!/usr/bin/env bash
# scripts/windows/build-qt.sh: builds Qt (Core, Gui, Widgets, Test and the windows and
# offscreen platform plugins) statically for 64-bit Windows from Debian's qt6-base source
# package, with the host's moc, rcc and uic. Built once into a cache folder outside the
# clone (STROHVIK_CACHE, else ~/.cache/strohvik), keyed by the source version, the options
# below and the toolchain file, so CI on the same machine reuses it. Prints the prefix.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
toolchain=$repo/scripts/windows/mingw-w64-x86_64.cmake
cache=${STROHVIK_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/strohvik}

options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DFEATURE_static_runtime=ON
  # Without the toolchain's 64-bit off_t: MinGW then renames stat, which Qt's own stat() members trip over.
  -DCMAKE_C_FLAGS= -DCMAKE_CXX_FLAGS=
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  # Qt's own copies of its third-party libraries: nothing of the build machine's gets in.
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_doubleconversion=OFF
  -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF -DFEATURE_vulkan=OFF
  # Debian's source has no wintab.h; the windows plugin needs OpenGL, loaded only when used.
  -DFEATURE_tabletevent=OFF -DINPUT_opengl=dynamic -DFEATURE_direct2d1_1=OFF
)

version=$(apt-cache showsrc qt6-base | awk '/^Version:/ { print $2; exit }')
[ -n "$version" ] || { echo "build-qt: no qt6-base source package (enable-source-packages.sh)" >&2; exit 1; }
key=$(printf '%s\n' "$version" "${options[@]}" | cat - "$toolchain" | sha256sum | cut -c1-12)
prefix=$cache/qt-windows-${version//[^A-Za-z0-9.]/_}-$key
if [ -e "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

work=$cache/qt-build-$key
sources=$cache/src-qt6-base-${version//[^A-Za-z0-9.]/_}
mkdir -p "$work" "$sources"
source=$(find "$sources" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
if [ -z "$source" ]; then
  (cd "$sources" && apt-get source -qq qt6-base >/dev/null 2>&1)
  source=$(find "$sources" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
fi
started=$SECONDS
# Qt finds no host library through pkg-config, and the toolchain's wine emulator is not for it.
PKG_CONFIG_LIBDIR= cmake -S "$source" -B "$work/build" -G Ninja -Wno-dev \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_CROSSCOMPILING_EMULATOR= \
  -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" >"$work/configure.log" 2>&1 ||
  { tail -40 "$work/configure.log" >&2; exit 1; }
cmake --build "$work/build" -j "$(nproc)" >"$work/build.log" 2>&1 || { tail -40 "$work/build.log" >&2; exit 1; }
cmake --install "$work/build" >/dev/null
# The licence texts of Qt and of the libraries it bundles, for the release.
mkdir -p "$prefix/licenses"
cp -r "$source/LICENSES" "$source/debian/copyright" "$prefix/licenses/"
touch "$prefix/.complete"
echo "build-qt: built in $((SECONDS - started)) s" >&2
rm -rf "$work"
echo "$prefix"
