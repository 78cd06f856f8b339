#!/usr/bin/env bash
# Checks what the linker cannot see: a floor of the core that includes a header of a floor above
# it, where the header alone (inline code, types) is used.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
cd "$ROOT"

declare -A ALLOWED=(
  [database]="database"
  [rules]="database rules"
  [link]="database link"
  [programs]="database rules link programs"
  [datafile]="database rules datafile"
  [session]="database rules link programs datafile session"
)

status=0
for floor in "${!ALLOWED[@]}"; do
  while IFS= read -r hit; do
    file="${hit%%:*}"
    included="$(sed -E 's/.*#include "core\/([a-z]+)\/.*/\1/' <<<"$hit")"
    if [[ " ${ALLOWED[$floor]} " != *" $included "* ]]; then
      echo "core/$floor stands below core/$included: $hit" >&2
      status=1
    fi
  done < <(grep -rnE '^#include "core/[a-z]+/' "core/$floor" || true)
done
exit "$status"
