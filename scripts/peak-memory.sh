#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Peak memory of the program after a pupil has started and played both games
# once: runs it in a private X server under GNU time and clicks through.
#   peak-memory.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
[ -x "$program" ] || { echo "no program at $1" >&2; exit 1; }
cd "$(dirname "$0")/../data"

display=:$(( 150 + RANDOM % 100 ))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
report=$(mktemp)
trap 'kill $xvfb 2>/dev/null || true; rm -f "$report"' EXIT
export DISPLAY=$display
sleep 1

/usr/bin/time -v -o "$report" "$program" >/dev/null 2>&1 &
runner=$!
for _ in $(seq 50); do
  xdotool search --name "Edukačný softvér" >/dev/null 2>&1 && break
  sleep 0.2
done
sleep 0.5

# The window's client area sits at (94, 31) with no window manager.
click() { xdotool mousemove $((94 + $1)) $((31 + $2)) click 1; sleep 0.3; }
drag() {
  xdotool mousemove $((110 + $1)) $((108 + $2)); sleep 0.1; xdotool mousedown 1; sleep 0.1
  for i in 1 2 3 4 5; do
    xdotool mousemove $((110 + $1 + ($3 - $1) * i / 5)) $((108 + $2 + ($4 - $2) * i / 5)); sleep 0.05
  done
  xdotool mouseup 1; sleep 0.1
}
click 904 128                      # 1.hra
for i in 0 1 2 3 4; do
  drag $((30 + 158 * i)) 60 $((60 + 138 * i)) 130
  drag 170 410 $((60 + 138 * i)) 130
done
click 904 380                      # Potvrď
click 904 184                      # 2.hra
xdotool mousemove $((94 + 520)) $((31 + 179)) click 1 type 1; sleep 0.2   # Edit1
click 904 380                      # Potvrď

# Ending it by a signal changes nothing in the peak GNU time reports.
pkill -TERM -P "$runner" || true
wait "$runner" || true
grep -E 'Maximum resident set size' "$report"
