#!/usr/bin/env bash
# Developer aid: starts the program under Xvfb and saves a picture of its main window.
# Usage: screenshot.sh OUT.png   (needs xvfb, x11-apps, imagemagick)
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
OUT="$1"
export QX_HOME="$(mktemp -d)"
Xvfb :97 -screen 0 1280x900x24 >/dev/null 2>&1 &
XPID=$!
trap 'kill $XPID 2>/dev/null || true' EXIT
sleep 1
DISPLAY=:97 "$ROOT/build/gui/qxadmin" &
APID=$!
sleep 3
WID=$(DISPLAY=:97 xwininfo -root -tree | awk '/QX-Zadizi System Administrator/ {print $1; exit}')
DISPLAY=:97 import -window "$WID" "$OUT"
kill $APID 2>/dev/null || true
