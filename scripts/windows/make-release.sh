#!/usr/bin/env bash
# scripts/windows/make-release.sh BUILD QT SEVENZIP: packs the Windows programs of the
# build folder BUILD into dist/Strohvik-<version>-windows-x64.zip, a folder a player
# unzips anywhere and starts Strohvik.exe in: the programs, the working folders the
# program expects, the backup categories it ships with, Qt's German texts, a LIESMICH.txt
# and the licence texts of every library linked in. QT is the prefix of the Qt built for
# Windows, SEVENZIP the 7z.exe built for it (empty: the release ships none). Prints the zip.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$1" && pwd)
qt=$2
sevenzip=${3:-}
version=$(sed -n 's/^project(Strohvik VERSION \([0-9.]*\).*/\1/p' "$repo/CMakeLists.txt")
name=Strohvik-$version
stage=$repo/dist/stage
rm -rf "$stage"
folder=$stage/$name
mkdir -p "$folder/Tools" "$folder/LS_2011_Data_Temp" "$folder/Data_Temp" "$folder/translations" "$folder/Lizenzen"

cp "$build/app/Strohvik.exe" "$build/tools/inspect/strohvik-inspect.exe" "$folder/"
cp "$build/tools/dds_converter/ddsConverter.exe" "$folder/Tools/"
[ -z "$sevenzip" ] || cp "$sevenzip" "$folder/Tools/7z.exe"
cp "$repo/data/Kategorien.xml" "$folder/"
cp /usr/share/qt6/translations/qtbase_de.qm "$folder/translations/"
# Notepad of older Windows reads UTF-8 only with its mark, and lines only with CR LF.
windows_text() { printf '\xef\xbb\xbf'; sed 's/$/\r/' "$1"; }
windows_text "$repo/data/windows/LIESMICH.txt" >"$folder/LIESMICH.txt"

deps=$repo/build/windows-deps/src
licence() { windows_text "$2" >"$folder/Lizenzen/$1.txt"; }
licence Qt "$qt/licenses/copyright"
for text in "$qt"/licenses/LICENSES/{LGPL-3.0-only,GPL-2.0-only,GPL-3.0-only,Qt-GPL-exception-1.0,BSD-3-Clause,MIT}.txt; do
  licence "Qt-$(basename "$text" .txt)" "$text"
done
licence zlib /usr/share/doc/libz-mingw-w64/copyright
licence minizip "$(find "$deps" -maxdepth 1 -type d -name 'zlib-*' | head -n 1)/debian/copyright"
licence libpng "$(find "$deps" -maxdepth 1 -type d -name 'libpng1.6-*' | head -n 1)/debian/copyright"
licence libjpeg-turbo "$(find "$deps" -maxdepth 1 -type d -name 'libjpeg-turbo-*' | head -n 1)/debian/copyright"
licence libsquish "$(find "$deps" -maxdepth 1 -type d -name 'libsquish-*' | head -n 1)/debian/copyright"
licence MinGW-w64 /usr/share/doc/mingw-w64-common/copyright
licence GCC-Laufzeit /usr/share/doc/gcc-mingw-w64-base/copyright
if [ -n "$sevenzip" ]; then
  licence 7-Zip "$(dirname "$sevenzip")/7-Zip-License.txt"
fi

mkdir -p "$repo/dist"
zip=$repo/dist/$name-windows-x64.zip
rm -f "$zip"
(cd "$stage" && zip -qr -X "$zip" "$name")
rm -rf "$stage"
echo "$zip"
