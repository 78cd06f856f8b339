#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds everything and runs every test:
# the core, link and integration tests under AddressSanitizer and UndefinedBehaviorSanitizer,
# the threaded tests and the widget tests under ThreadSanitizer, then the warning-free build with
# every test (last, so its summary closes the output). The tree's formatting and the floors of
# its layers are checked first.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
JOBS="$(nproc)"
"$ROOT/scripts/setup.sh"

export QT_QPA_PLATFORM=offscreen
# Tests whose name passed only on a second or third run; printed at the end, so they are seen
# and mended.
RERUN_LOG="$(mktemp)"
trap 'rm -f "$RERUN_LOG"' EXIT

echo "== formatting (clang-format)"
mapfile -d '' SOURCES < <(cd "$ROOT" && find core gui sim tests bench \( -name '*.cpp' -o -name '*.h' \) -print0)
if ! (cd "$ROOT" && clang-format --dry-run --Werror "${SOURCES[@]}"); then
  echo "These files differ from .clang-format: run clang-format -i on them." >&2
  exit 1
fi

echo "== layers"
"$ROOT/scripts/check_layers.sh"

# run_tests DIR LABEL TIMEOUT [ctest selection...]: runs ctest once; tests with the labels link
# or integration, where a real line's timing is in play, get up to two more runs if they failed,
# and are noted when a rerun passed. Everything else must pass the first time.
run_tests() {
  local dir="$1" label="$2" timeout="$3"
  shift 3
  local failed="$dir/Testing/Temporary/LastTestsFailed.log"
  rm -f "$failed"
  if ctest --test-dir "$dir" --output-on-failure -j "$JOBS" --timeout "$timeout" "$@"; then
    return 0
  fi
  [[ -f "$failed" ]] || return 1
  local first rerunnable name
  first="$(cut -d: -f2- "$failed")"
  rerunnable="$(ctest --test-dir "$dir" -N -L 'link|integration' | sed -n 's/^ *Test *#[0-9]*: //p')"
  while read -r name; do
    [[ -z "$name" ]] && continue
    if ! grep -qxF "$name" <<<"$rerunnable"; then
      echo "$label: $name failed; only the link and integration tests are run again."
      return 1
    fi
  done <<<"$first"
  for attempt in 2 3; do
    echo "== $label: the failed tests again (run $attempt)"
    if ctest --test-dir "$dir" --output-on-failure -j "$JOBS" --timeout "$timeout" --rerun-failed; then
      while read -r name; do
        [[ -n "$name" ]] && echo "$label: $name" >>"$RERUN_LOG"
      done <<<"$first"
      return 0
    fi
  done
  return 1
}

# Scaled waits get a higher floor under the sanitizers, which slow everything down.
echo "== address and undefined-behaviour sanitizers"
"$ROOT/scripts/build.sh" "$ROOT/build-asan" -DQX_BUILD_GUI=OFF -DQX_BUILD_BENCH=OFF \
  -DQX_SANITIZE=address,undefined -DCMAKE_CXX_FLAGS=-fno-sanitize-recover=undefined
QX_TEST_MIN_WAIT_MS=100 run_tests "$ROOT/build-asan" asan 600
# A tree whose tests passed is not needed again: the three trees at once do not fit every disk.
# A failed run stops before this, and its tree stays to be looked into.
rm -rf "$ROOT/build-asan"

echo "== thread sanitizer (threaded tests and the window's threads)"
"$ROOT/scripts/build.sh" "$ROOT/build-tsan" -DQX_BUILD_BENCH=OFF -DQX_SANITIZE=thread
# Qt itself is not built with the sanitizer: what it does inside its own libraries is not judged.
# A widget test's function gets the time the sanitizer needs: the walk of every page of every
# sheet takes half a minute in the plain build and ten times that here.
TSAN_OPTIONS="halt_on_error=1 suppressions=$ROOT/scripts/tsan-qt.supp" QX_TEST_MIN_WAIT_MS=200 \
  QTEST_FUNCTION_TIMEOUT=1200000 run_tests "$ROOT/build-tsan" tsan 1500 -L 'link|integration|gui'
rm -rf "$ROOT/build-tsan"

echo "== build (warnings as errors)"
"$ROOT/scripts/build.sh" "$ROOT/build-ci" -DQX_WERROR=ON
echo "== all tests"
# The session bus and a headless secret store serve the keychain tests.
export -f run_tests
export RERUN_LOG JOBS
# There a missing secret store fails the keychain test instead of skipping it.
dbus-run-session -- bash -c "
  set -euo pipefail
  export HOME=\$(mktemp -d)
  echo -n test | gnome-keyring-daemon --unlock --daemonize --components=secrets >/dev/null
  export QX_REQUIRE_SECRET_STORE=1
  run_tests '$ROOT/build-ci' tests 300 -L 'link|integration'
  if [[ -s '$RERUN_LOG' ]]; then
    echo '== tests that passed only on a rerun:'
    cat '$RERUN_LOG'
  else
    echo '== no test needed a rerun'
  fi
  run_tests '$ROOT/build-ci' tests 300 -LE 'link|integration'
"
