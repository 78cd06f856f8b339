#!/usr/bin/env bash
# Sets up a fresh Debian machine, checks the formatting, builds everything and runs every test:
# the core, link and integration tests under AddressSanitizer and UndefinedBehaviorSanitizer,
# the threaded tests under ThreadSanitizer, then the warning-free build with every test. At the
# end it names every test that passed only on a retry.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
JOBS="$(nproc)"
"$ROOT/scripts/setup.sh"

export QT_QPA_PLATFORM=offscreen
# The tests that talk to the simulator over a pty run with real (scaled) time-outs; on a loaded
# machine one of them can miss its window, so a failed test gets up to two more runs. Each run's
# output is kept, so that a test that needed a retry is named at the end, not hidden.
LOGS="$(mktemp -d)"
trap 'rm -rf "$LOGS"' EXIT

echo "== formatting (clang-format)"
mapfile -d '' SOURCES < <(cd "$ROOT" && find core gui sim tests bench \( -name '*.cpp' -o -name '*.h' \) -print0)
if ! (cd "$ROOT" && clang-format --dry-run --Werror "${SOURCES[@]}"); then
  echo "These files differ from .clang-format: run clang-format -i on them." >&2
  exit 1
fi

# Tests of one run (its log: $LOGS/NAME.log) that failed at least once and then passed.
retried() {
  sed -n -E 's/^.*Test +#[0-9]+: ([^ ]+) .*(\*\*\*|Passed).*$/\1 \2/p' "$LOGS/$1.log" |
    awk '$2 == "***" { failed[$1] = 1 } $2 == "Passed" && failed[$1] { print $1 }' | sort -u
}

echo "== address and undefined-behaviour sanitizers"
"$ROOT/scripts/build.sh" "$ROOT/build-asan" -DQX_BUILD_GUI=OFF -DQX_BUILD_BENCH=OFF \
  -DQX_SANITIZE=address,undefined -DCMAKE_CXX_FLAGS=-fno-sanitize-recover=undefined
ctest --test-dir "$ROOT/build-asan" --output-on-failure --repeat until-pass:3 -j "$JOBS" --timeout 600 |
  tee "$LOGS/asan.log"

echo "== thread sanitizer (threaded tests)"
"$ROOT/scripts/build.sh" "$ROOT/build-tsan" -DQX_BUILD_GUI=OFF -DQX_BUILD_BENCH=OFF \
  -DQX_SANITIZE=thread
# Counted, not grep -q: under pipefail an early grep exit would fail ctest and skip the run.
THREADED=$(ctest --test-dir "$ROOT/build-tsan" -N -L 'link|integration' | grep -c 'Test *#' || true)
if [[ "$THREADED" -gt 0 ]]; then
  TSAN_OPTIONS="halt_on_error=1" \
    ctest --test-dir "$ROOT/build-tsan" --output-on-failure --repeat until-pass:3 -j "$JOBS" --timeout 600 -L 'link|integration' |
    tee "$LOGS/tsan.log"
fi

echo "== build (warnings as errors)"
"$ROOT/scripts/build.sh" "$ROOT/build-ci" -DQX_WERROR=ON
echo "== all tests"
# The session bus and a headless secret store serve the keychain tests.
dbus-run-session -- bash -c "
  export HOME=\$(mktemp -d)
  echo -n test | gnome-keyring-daemon --unlock --daemonize --components=secrets >/dev/null 2>&1 || true
  ctest --test-dir '$ROOT/build-ci' --output-on-failure --repeat until-pass:3 -j '$JOBS' --timeout 300
" | tee "$LOGS/all.log"

echo "== tests that passed only on a retry"
any=0
for run in asan tsan all; do
  [[ -f "$LOGS/$run.log" ]] || continue
  while read -r name; do
    echo "  $run: $name"
    any=1
  done < <(retried "$run")
done
if [[ "$any" -eq 0 ]]; then echo "  none"; fi
