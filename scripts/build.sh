#!/usr/bin/env bash
# Configures and builds one build tree. Usage: build.sh DIR [extra cmake options...]
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
DIR="$1"; shift
cmake -S "$ROOT" -B "$DIR" -G Ninja -DCMAKE_BUILD_TYPE="${QX_BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
cmake --build "$DIR" --parallel "$(nproc)"
