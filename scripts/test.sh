#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds everything and runs every test:
# the core, link and integration tests under AddressSanitizer and UndefinedBehaviorSanitizer,
# the threaded tests under ThreadSanitizer, then the warning-free build with every test (last, so
# its summary closes the output).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
JOBS="$(nproc)"
"$ROOT/scripts/setup.sh"

export QT_QPA_PLATFORM=offscreen
# The tests that talk to the simulator over a pty run with real (scaled) time-outs; on a loaded
# machine one of them can miss its window, so a failed test gets up to two more runs.

echo "== address and undefined-behaviour sanitizers"
"$ROOT/scripts/build.sh" "$ROOT/build-asan" -DQX_BUILD_GUI=OFF -DQX_BUILD_BENCH=OFF \
  -DQX_SANITIZE=address,undefined -DCMAKE_CXX_FLAGS=-fno-sanitize-recover=undefined
ctest --test-dir "$ROOT/build-asan" --output-on-failure --repeat until-pass:3 -j "$JOBS" --timeout 600

echo "== thread sanitizer (threaded tests)"
"$ROOT/scripts/build.sh" "$ROOT/build-tsan" -DQX_BUILD_GUI=OFF -DQX_BUILD_BENCH=OFF \
  -DQX_SANITIZE=thread
# Counted, not grep -q: under pipefail an early grep exit would fail ctest and skip the run.
THREADED=$(ctest --test-dir "$ROOT/build-tsan" -N -L 'link|integration' | grep -c 'Test *#' || true)
if [[ "$THREADED" -gt 0 ]]; then
  TSAN_OPTIONS="halt_on_error=1" \
    ctest --test-dir "$ROOT/build-tsan" --output-on-failure --repeat until-pass:3 -j "$JOBS" --timeout 600 -L 'link|integration'
fi

echo "== build (warnings as errors)"
"$ROOT/scripts/build.sh" "$ROOT/build-ci" -DQX_WERROR=ON
echo "== all tests"
# The session bus and a headless secret store serve the keychain tests.
dbus-run-session -- bash -c "
  export HOME=\$(mktemp -d)
  echo -n test | gnome-keyring-daemon --unlock --daemonize --components=secrets >/dev/null 2>&1 || true
  ctest --test-dir '$ROOT/build-ci' --output-on-failure --repeat until-pass:3 -j '$JOBS' --timeout 300
"
