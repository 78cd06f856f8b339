#!/usr/bin/env bash
# Configures and builds one build tree. Usage: build.sh DIR [extra cmake options...]
# QX_BUILD_TARGETS (blank-separated) builds only those targets; otherwise everything.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
DIR="$1"; shift
# Debug information compressed, in the objects as in what is linked: a build tree takes a third
# of the disk.
cmake -S "$ROOT" -B "$DIR" -G Ninja -DCMAKE_BUILD_TYPE="${QX_BUILD_TYPE:-RelWithDebInfo}" \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g -gz=zlib -DNDEBUG" \
  -DCMAKE_EXE_LINKER_FLAGS=-Wl,--compress-debug-sections=zlib \
  -DCMAKE_SHARED_LINKER_FLAGS=-Wl,--compress-debug-sections=zlib "$@" >/dev/null
if [[ -n "${QX_BUILD_TARGETS:-}" ]]; then
  # shellcheck disable=SC2086  # the targets are words
  cmake --build "$DIR" --parallel "$(nproc)" --target $QX_BUILD_TARGETS
else
  cmake --build "$DIR" --parallel "$(nproc)"
fi
