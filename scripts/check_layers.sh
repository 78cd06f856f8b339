#!/usr/bin/env bash
# Checks what the linker cannot see: a floor of the core that includes a header of a floor above
# it, where the header alone (inline code, types) is used; and a window that reaches past the
# session object for the session's mode or its requests to the communication thread.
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

# The window asks qx::session::SessionControl for the mode and makes its requests through it.
if grep -rnwE 'g_send_requested|g_port_request|g_port_request_index|g_swap_request|g_swap_request_pending|g_swap_request_index|g_rereceive_request|g_stop_receiving|g_thread_exit_request|g_session_active|g_offline_session|g_local_online|g_remote_online' gui >&2; then
  echo "gui/ names a flag of the session's mode or of its requests: use SessionControl." >&2
  status=1
fi
exit "$status"
