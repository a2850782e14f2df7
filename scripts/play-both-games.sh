#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts PROGRAM in the example content folder on the X server in DISPLAY
# (no window manager), plays both games once as a pupil would, with the
# mouse and the keyboard, and prints its memory in kB: what is resident
# once its window is up, what is resident after both games, and the peak.
#   play-both-games.sh PROGRAM [ARGUMENT...]
set -euo pipefail
program=$(realpath "$1")
shift
[ -x "$program" ] || { echo "no program at $program" >&2; exit 1; }
cd "$(dirname "$0")/../data"

log=$(mktemp)
"$program" "$@" >"$log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -f "$log"' EXIT
window=
for _ in $(seq 300); do
  window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "$program showed no window:" >&2; cat "$log" >&2; exit 1; }
sleep 1
rss() { awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"; }
start=$(rss)
eval "$(xdotool getwindowgeometry --shell "$window")"  # X and Y: the client area's corner

# Points are given in the window's client area at 990 x 605; the drawing
# surface's corner lies at (16, 77).
click() { xdotool mousemove $((X + $1)) $((Y + $2)) click 1; sleep 0.3; }
drag() {
  xdotool mousemove $((X + 16 + $1)) $((Y + 77 + $2)); sleep 0.1; xdotool mousedown 1; sleep 0.1
  for i in 1 2 3 4 5; do
    xdotool mousemove $((X + 16 + $1 + ($3 - $1) * i / 5)) $((Y + 77 + $2 + ($4 - $2) * i / 5)); sleep 0.05
  done
  xdotool mouseup 1; sleep 0.1
}
click 904 128                      # 1.hra
for i in 0 1 2 3 4; do
  drag $((30 + 158 * i)) 60 $((60 + 138 * i)) 130   # a name card onto picture i
  drag 170 410 $((60 + 138 * i)) 130                # a kind card onto it
done
click 904 380                      # Potvrď
click 904 184                      # 2.hra
click 520 179                      # Edit1
xdotool type 1; sleep 0.2
click 904 380                      # Potvrď
sleep 0.5

kill -0 "$pid" 2>/dev/null || { echo "$program ended while played" >&2; exit 1; }
echo "$start $(rss) $(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")"
