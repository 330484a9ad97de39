#!/usr/bin/env bash
# scripts/windows/check-7zip.sh 7Z_EXE: runs the Windows 7z.exe under Wine with exactly the
# arguments the repack gives it (an update of the mod's working copy, which has no ".zip"
# at its end, with the edited files by absolute Windows paths, from the working folder),
# in folders with umlauts and blanks, and holds the archive it writes to the one the
# Linux 7z writes from the same files: same entries, same contents, and whole.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
exe=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
export WINEPREFIX=${WINEPREFIX:-$repo/build/windows/wine} WINEDEBUG=-all LC_ALL=C.UTF-8
[ -d "$WINEPREFIX/drive_c" ] || wineboot --init >/dev/null 2>&1

top=$(mktemp -d)
trap 'rm -rf "$top"' EXIT
mod=$top/Mod-Stand
mkdir -p "$mod/vehicles"
printf '<modDesc><price>1000</price><xmlFilename>vehicles/tractor.xml</xmlFilename></modDesc>\r\n' >"$mod/modDesc.xml"
printf '<vehicle><capacity>8000</capacity></vehicle>\r\n' >"$mod/vehicles/tractor.xml"
head -c 200000 /dev/urandom >"$mod/store.dds"
(cd "$mod" && zip -qX -r "$top/original.zip" modDesc.xml vehicles store.dds)

# repack SIDE ARCHIVER...: one side's working folder, mods folder and copy; prints the copy.
repack() {
  local side=$1
  shift
  local work="$top/$side/Spiele Ordner/Strohvik Ä" mods="$top/$side/Mods für LS/mods"
  mkdir -p "$work/Data_Temp" "$mods"
  printf '<modDesc><price>12345</price><xmlFilename>tractor.xml</xmlFilename></modDesc>\r\n' >"$work/Data_Temp/modDesc.xml"
  printf '<vehicle><capacity>9000</capacity></vehicle>\r\n' >"$work/Data_Temp/tractor.xml"
  cp "$top/original.zip" "$mods/tractor.zip.~strohvik-4711-0"
  local copy=$mods/tractor.zip.~strohvik-4711-0 edited=("$work/Data_Temp/tractor.xml" "$work/Data_Temp/modDesc.xml")
  if [ "$side" = windows ]; then
    copy=$(winepath -w "$copy")
    for i in "${!edited[@]}"; do edited[i]=$(winepath -w "${edited[i]}"); done
  fi
  (cd "$work" && "$@" u -tzip -spd -ux2z2 -y "$copy" "${edited[@]}" >"$top/$side.log" 2>&1) ||
    { echo "check-7zip: the $side 7z failed:" >&2; cat "$top/$side.log" >&2; exit 1; }
  echo "$mods/tractor.zip.~strohvik-4711-0"
}
windows=$(repack windows wine "$exe")
linux=$(repack linux 7z)

# Names, sizes and CRCs of the entries, in archive order.
entries() { 7z l -slt -tzip "$1" | awk -F' = ' '/^----------$/ { listed = 1 } listed && /^(Path|Size|CRC) = / { print $1 "=" $2 }'; }
unzip -tq "$windows" >/dev/null || { echo "check-7zip: the Windows 7z wrote a broken archive" >&2; exit 1; }
wine "$exe" t -tzip "$(winepath -w "$windows")" >/dev/null || { echo "check-7zip: 7z.exe rejects its own archive" >&2; exit 1; }
if ! diff <(entries "$linux") <(entries "$windows") >&2; then
  echo "check-7zip: the archives of the Linux and the Windows 7z differ (<: Linux, >: Windows)" >&2
  exit 1
fi
[ "$(unzip -p "$windows" modDesc.xml)" = "$(cat "$top/windows/Spiele Ordner/Strohvik Ä/Data_Temp/modDesc.xml")" ] ||
  { echo "check-7zip: the edited description did not reach the archive" >&2; exit 1; }
cmp -s <(unzip -p "$windows" store.dds) "$mod/store.dds" || { echo "check-7zip: an untouched entry changed" >&2; exit 1; }
echo "check-7zip: $exe repacks as the Linux 7z does: $(entries "$windows" | grep -c '^Path=') entries"
