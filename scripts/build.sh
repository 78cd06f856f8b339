#!/usr/bin/env bash
# Configures and builds one build tree. Usage: build.sh DIR [extra cmake options...]
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
DIR="$1"; shift
# Each test program carries the whole program's debug information: compressed, a build tree
# takes a third of the disk.
cmake -S "$ROOT" -B "$DIR" -G Ninja -DCMAKE_BUILD_TYPE="${QX_BUILD_TYPE:-RelWithDebInfo}" \
  -DCMAKE_EXE_LINKER_FLAGS=-Wl,--compress-debug-sections=zlib "$@" >/dev/null
cmake --build "$DIR" --parallel "$(nproc)"
