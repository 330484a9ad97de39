#!/usr/bin/env bash
# scripts/prepare-work-folder.sh DIR BUILD: makes DIR the program's working folder: its temp,
# work and Tools folders, the two programs it runs (7-Zip and the texture converter of
# the build folder BUILD), and the backup categories it ships with. A Kategorien.xml
# already in DIR is the player's own and stays as it is.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
dir=$1
build=$(cd "$2" && pwd)
mkdir -p "$dir/LS_2011_Data_Temp" "$dir/Data_Temp" "$dir/Tools"
ln -sfn /usr/bin/7z "$dir/Tools/7z.exe"
ln -sfn "$build/tools/dds_converter/ddsConverter" "$dir/Tools/ddsConverter.exe"
if [ ! -e "$dir/Kategorien.xml" ] && [ ! -L "$dir/Kategorien.xml" ]; then
  cp "$repo/data/Kategorien.xml" "$dir/Kategorien.xml"
fi
