#!/usr/bin/env bash
# scripts/windows/build-7zip.sh: builds the console 7-Zip (7z.exe, the full one with every
# format, which the repack starts as Tools\7z.exe) for 64-bit Windows with MinGW-w64 from
# Debian's 7zip source package, statically, so it needs no DLL beside it. Built once into
# a cache folder outside the clone (STROHVIK_CACHE, else ~/.cache/strohvik), keyed by the
# source version and the options below. Prints the path of 7z.exe.
set -euo pipefail
cache=${STROHVIK_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/strohvik}
mingw=x86_64-w64-mingw32

# IS_MINGW and MSYSTEM: a Windows program, built by a shell with POSIX rm and mkdir.
# Without RAR, as Debian builds it: its unpacking code is not free software.
options=(
  IS_MINGW=1 MSYSTEM=1 CROSS_COMPILE=$mingw- CC=$mingw-gcc-posix CXX=$mingw-g++-posix RC=$mingw-windres
  DISABLE_RAR=1
)

version=$(apt-cache showsrc 7zip | awk '/^Version:/ { print $2 }' | sort -V | tail -n 1)
[ -n "$version" ] || { echo "build-7zip: no 7zip source package (enable-source-packages.sh)" >&2; exit 1; }
key=$(printf '%s\n' "$version" "${options[@]}" | sha256sum | cut -c1-12)
folder=$cache/7zip-windows-${version//[^A-Za-z0-9.]/_}-$key
if [ -e "$folder/7z.exe" ]; then
  echo "$folder/7z.exe"
  exit 0
fi

work=$cache/7zip-build-$key
rm -rf "$work"
mkdir -p "$work/src" "$folder"
(cd "$work/src" && apt-get source -qq "7zip=$version" >/dev/null 2>&1)
source=$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name '7zip-*' | head -n 1)
[ -n "$source" ] || { echo "build-7zip: apt-get source 7zip=$version failed" >&2; exit 1; }
started=$SECONDS
make -C "$source/CPP/7zip/Bundles/Alone2" -f ../../cmpl_gcc.mak -j "$(nproc)" "${options[@]}" O="$work/out" \
  >"$work/build.log" 2>&1 || { tail -40 "$work/build.log" >&2; exit 1; }
$mingw-strip -o "$folder/7z.exe.part" "$work/out/7zz.exe"
# The licence texts travel with the program.
cp "$source/DOC/License.txt" "$folder/7-Zip-License.txt"
cp "$source/debian/copyright" "$folder/7-Zip-debian-copyright.txt"
mv "$folder/7z.exe.part" "$folder/7z.exe"
echo "build-7zip: built in $((SECONDS - started)) s" >&2
rm -rf "$work"
echo "$folder/7z.exe"
