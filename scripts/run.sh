#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the program and starts it.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
"$ROOT/scripts/setup.sh"
# Only what it starts: the program and the simulated system; the test command builds the rest.
QX_BUILD_TARGETS="qxadmin qxsim" "$ROOT/scripts/build.sh" "$ROOT/build" -DQX_BUILD_BENCH=OFF
exec "$ROOT/build/gui/qxadmin"
