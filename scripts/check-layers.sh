#!/usr/bin/env bash
# scripts/check-layers.sh [ROOT]: fails when a source file includes from a folder at its own
# level or above it (other than its own folder), printing each such include. The levels run
# bottom to top as the README draws them.
set -euo pipefail
root=${1:-$(dirname "$0")/..}

levels=(
  "platform"
  "xml zip texture"
  "settings"
  "mods"
  "modcheck"
  "gui"
  "smartbutton"
  "app tools"
  "tests"
  "bench"
)

declare -A level_of
for index in "${!levels[@]}"; do
  for folder in ${levels[index]}; do
    level_of[$folder]=$index
  done
done

status=0
for folder in "${!level_of[@]}"; do
  [ -d "$root/$folder" ] || continue
  while IFS=: read -r file line included; do
    target=${included#*\"}
    target=${target%%/*}
    [ "$target" = "$folder" ] && continue
    # Includes of files outside the layers (generated or system headers) are not ours to order.
    [ -n "${level_of[$target]+set}" ] || continue
    if [ "${level_of[$target]}" -ge "${level_of[$folder]}" ]; then
      printf 'check-layers: %s:%s: %s includes from %s/, which is not below it\n' \
        "${file#"$root"/}" "$line" "$folder/" "$target" >&2
      printf '  %s\n' "$included" >&2
      status=1
    fi
  done < <(grep -rn --include='*.h' --include='*.cpp' -E '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[^"/]+/' "$root/$folder" || true)
done
exit $status
