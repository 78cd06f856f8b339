#!/usr/bin/env bash
# Installs the Debian packages the program and its tests need, where they are missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config clang-format
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools libgl-dev
  qtkeychain-qt6-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth dbus dbus-x11 gnome-keyring
)

# Another install may hold the package manager's locks for minutes: the other README command
# started at the same time, or the system's own updates on a fresh machine. Both waits are
# bounded by this many seconds.
LOCK_WAIT_S=1800

missingPackages() {
  local p
  for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      echo "$p"
    fi
  done
}

# apt-get update does not wait for the package lists' lock (apt's lock timeout covers only the
# dpkg locks): while another update holds it, the update is tried again. Its messages are read in
# English, to tell that lock from any other failure.
updateLists() {
  local err rc waited=0
  err=$(mktemp)
  until $SUDO env LC_ALL=C apt-get update -qq 2>"$err"; do
    rc=$?
    if ! grep -q "Could not get lock" "$err" || ((waited >= LOCK_WAIT_S)); then
      cat "$err" >&2
      rm -f "$err"
      return "$rc"
    fi
    if ((waited == 0)); then echo "Waiting for the package lists' lock ..."; fi
    sleep 5
    waited=$((waited + 5))
  done
  cat "$err" >&2
  rm -f "$err"
}

mapfile -t missing < <(missingPackages)

if ((${#missing[@]})); then
  SUDO=""
  if [[ $(id -u) -ne 0 ]]; then SUDO="sudo"; fi
  echo "Installing: ${missing[*]}"
  updateLists
  # An install that ran meanwhile may have brought some or all of them.
  mapfile -t missing < <(missingPackages)
  if ((${#missing[@]})); then
    # Through env: sudo would drop a variable set before it.
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
      -o DPkg::Lock::Timeout="$LOCK_WAIT_S" "${missing[@]}"
  fi
fi
