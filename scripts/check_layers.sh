#!/usr/bin/env bash
# Checks what the linker cannot see: a floor of the core that includes a header of a floor above
# it, where the header alone (inline code, types) is used; folders of the window that include each
# other (the shell's rooms share one library, so its link sees none of it); and a window that
# reaches past the session object to the communication thread.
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

# The window's folders stand in an order: none includes a header of a folder that includes one of
# its own, directly or round a longer way. The edges are folder to folder, gui/ itself for
# gui/main.cpp.
mapfile -t GUI_EDGES < <(
  grep -rnoE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"gui/[^"]+"' gui |
    sed -E 's#^(.*)/[^/]+:[0-9]+:.*"(gui/.*)/[^/"]+"$#\1 \2#' | awk '$1 != $2' | sort -u
)
declare -A GUI_EDGE=()
for edge in "${GUI_EDGES[@]}"; do GUI_EDGE[$edge]=1; done
for edge in "${GUI_EDGES[@]}"; do
  read -r from to <<<"$edge"
  if [[ "$from" < "$to" && -n "${GUI_EDGE["$to $from"]:-}" ]]; then
    echo "$from and $to include each other: move what both use to a folder below both." >&2
    status=1
  fi
done
if ! loop="$(printf '%s\n' "${GUI_EDGES[@]}" | tsort 2>&1 >/dev/null)"; then
  echo "gui/'s folders include each other round a loop:" >&2
  awk '/contains a loop/ && n++ { exit } { print }' <<<"$loop" >&2
  status=1
fi

# The shell's rooms and the dialogs' folders, lowest first: each includes only those before it.
# A new room or folder takes its place here.
SHELL_ROOMS=(main commands workspace bridge app)
DIALOG_FOLDERS=(common online copyswap comm)
check_order() {
  local parent="$1"
  shift
  local -a order=("$@")
  local -A rank=()
  local i
  for i in "${!order[@]}"; do rank[${order[$i]}]=$i; done
  while IFS= read -r file; do
    local room="${file#"$parent"/}"
    room="${room%%/*}"
    if [[ "$room" == "${file#"$parent"/}" || -z "${rank[$room]+set}" ]]; then
      echo "$file stands in no room of $parent (${order[*]}): put it in one, or add one here." >&2
      status=1
    fi
  done < <(find "$parent" -type f \( -name '*.cpp' -o -name '*.h' \))
  for edge in "${GUI_EDGES[@]}"; do
    read -r from to <<<"$edge"
    [[ "$from" == "$parent"/* && "$to" == "$parent"/* ]] || continue
    local a="${from#"$parent"/}" b="${to#"$parent"/}"
    a="${a%%/*}"
    b="${b%%/*}"
    [[ -n "${rank[$a]+set}" && -n "${rank[$b]+set}" ]] || continue
    if ((rank[$a] < rank[$b])); then
      echo "$from includes $to, which stands above it (${order[*]}, lowest first)." >&2
      status=1
    fi
  done
}
check_order gui/shell "${SHELL_ROOMS[@]}"
check_order gui/dialogs "${DIALOG_FOLDERS[@]}"

# The window reaches the communication thread only through qx::session::SessionControl: no
# window file includes the thread's bookkeeping, and none names a group's waiting entry.
if grep -rl 'core/database/comm_state.h' gui >&2; then
  echo "gui/ includes core/database/comm_state.h: ask and read through SessionControl." >&2
  status=1
fi
if grep -rnw 'g_group_waiting' gui >&2; then
  echo "gui/ names g_group_waiting: the groups wait through SessionControl." >&2
  status=1
fi
# Nor does it name a flag of the thread's bookkeeping (every member comm_state.h declares, so a
# new one is covered) or a request that the session object holds now.
mapfile -t THREAD_FLAGS < <(
  sed -nE 's/^[[:space:]]+(Flag|FlagArray<[^>]*>|std::atomic<[^>]*>)[[:space:]]+(g_[a-z0-9_]+).*/\2/p' \
    core/database/comm_state.h
)
THREAD_FLAGS+=(g_comm_state g_session_closing g_utility_running g_stage_request
  g_receive_system_programs g_all_ports_received g_undo_after_toll g_utility_send_interrupted
  g_comm_abort g_thread_stop)
if grep -rnwE "$(IFS='|'; echo "${THREAD_FLAGS[*]}")" gui >&2; then
  echo "gui/ names a flag of the communication thread: ask and read through SessionControl." >&2
  status=1
fi
# The thread's own headers (the thread, its pass, its side of the session object, the flags of a
# program on the wire) are seen by one window file: the bridge that owns the thread.
THREAD_HEADERS='comm_thread|send_pass|session_service|flags_in_flight'
THREAD_OWNER='gui/shell/bridge/comm_bridge.cpp'
if grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]core/session/($THREAD_HEADERS)\.h[\">]" \
  gui | grep -v "^$THREAD_OWNER:" >&2; then
  echo "gui/ includes a header of the communication thread: only $THREAD_OWNER owns it." >&2
  status=1
fi
# The compiler keeps those headers from every other window file: they refuse QX_WINDOW_SIDE
# unless QX_THREAD_OWNER is defined, which the owner alone does.
if grep -rn 'QX_THREAD_OWNER' gui | grep -v "^$THREAD_OWNER:" >&2; then
  echo "gui/ names QX_THREAD_OWNER outside $THREAD_OWNER: only the owner of the thread may." >&2
  status=1
fi
# The thread downloads the station and trunk shown first: the window moves them only through
# SessionControl::setCurrentStation and setCurrentTrunk, which tell the thread.
if grep -rnE '\bg_current_(station|trunk)\b[[:space:]]*([-+*/]?=[^=]|\+\+|--|\.(store|exchange|fetch_))' \
  gui >&2; then
  echo "gui/ moves the current station or trunk by hand: use SessionControl." >&2
  status=1
fi
exit "$status"
