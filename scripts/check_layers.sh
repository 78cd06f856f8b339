#!/usr/bin/env bash
# Checks what the linker cannot see: a floor of the core that includes a header of a floor above
# it, where the header alone (inline code, types) is used; and a window that reaches past the
# session object to the communication thread.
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
# The thread downloads the station and trunk shown first: the window moves them only through
# SessionControl::setCurrentStation and setCurrentTrunk, which tell the thread.
if grep -rnE '\bg_current_(station|trunk)\b[[:space:]]*([-+*/]?=[^=]|\+\+|--|\.(store|exchange|fetch_))' \
  gui >&2; then
  echo "gui/ moves the current station or trunk by hand: use SessionControl." >&2
  status=1
fi
exit "$status"
