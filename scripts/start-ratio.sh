#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program's start and memory beside a bare Qt program of the same shape
# (bench/holy_program.cpp), both run in turn in one private X server, the
# order alternating from round to round so that both meet the same load:
# - instructions to the first frame, counted by callgrind in the copies
#   that end after their first frame (bench/prvy_snimok.cpp);
# - time to the first frame, the wall clock around the same copies;
# - resident memory once the window is up and after both games are played
#   (play-both-games.sh).
# Both speak Slovak, as the pupils' computers do: the program loads its own
# and Qt's Slovak translation.
#   start-ratio.sh BUILD_DIR
# START_ROUNDS_INSTR, START_ROUNDS_TIME and START_ROUNDS_MEMORY set the
# rounds (3, 21, 3).
set -euo pipefail
build=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
program=$build/edusoft
snimok=$build/edusoft-snimok
holy=$build/edusoft-holy
for p in "$program" "$snimok" "$holy"; do
  [ -x "$p" ] || { echo "no program at $p" >&2; exit 1; }
done
command -v valgrind >/dev/null || { echo "valgrind is missing" >&2; exit 1; }

tmp=$(mktemp -d)
xvfb=
trap '[ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null; rm -rf "$tmp"' EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$tmp/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$tmp/display" ] && break
  sleep 0.1
done
[ -s "$tmp/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n 1 "$tmp/display")
export LANGUAGE=sk XDG_RUNTIME_DIR=$tmp/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
cd "$here/../data"

# instructions PROGRAM, seconds PROGRAM: to its first frame.
instructions() {
  EDUSOFT_KONIEC_PO_PRVOM_SNIMKU=1 valgrind --tool=callgrind --callgrind-out-file="$tmp/callgrind" "$1" \
    >/dev/null 2>&1 || return
  awk '/^totals:/ { print $2 }' "$tmp/callgrind"
}
seconds() {
  # Some locales write the clock with a decimal comma.
  local zaciatok=${EPOCHREALTIME/,/.} koniec
  EDUSOFT_KONIEC_PO_PRVOM_SNIMKU=1 "$1" >/dev/null 2>&1 || return
  koniec=${EPOCHREALTIME/,/.}
  awk -v a="$zaciatok" -v b="$koniec" 'BEGIN { print b - a }'
}
median() { sort -g | awk '{ a[NR] = $1 } END { print NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

# once MEASURE PROGRAM: a run that failed (on this shared machine another
# X server may come and go) is run again, twice at most.
once() {
  local vysledok
  for _ in 1 2 3; do
    vysledok=$("$@") && [ -n "$vysledok" ] && { echo "$vysledok"; return; }
  done
  echo "$* failed three times" >&2
  return 1
}
# round N MEASURE PROGRAM BARE: both measured, the bare program first in
# every other round; appends to $tmp/program and $tmp/bare.
round() {
  if (( $1 % 2 )); then
    once "$2" "$3" >>"$tmp/program"; once "$2" "$4" >>"$tmp/bare"
  else
    once "$2" "$4" >>"$tmp/bare"; once "$2" "$3" >>"$tmp/program"
  fi
}
memory() { "$here/play-both-games.sh" "$1"; }

# Fonts and libraries come from the disk only the first time.
once seconds "$snimok" >/dev/null; once seconds "$holy" >/dev/null

printf '%-36s %12s %12s %8s\n' "Start beside a bare Qt program" program bare ratio
# line WHAT COLUMN UNIT DIVISOR LIMIT: the medians of both and their ratio.
line() {
  local a b
  a=$(awk -v k="$2" '{ print $k }' "$tmp/program" | median)
  b=$(awk -v k="$2" '{ print $k }' "$tmp/bare" | median)
  awk -v co="$1" -v a="$a" -v b="$b" -v j="$3" -v d="$4" -v h="$5" 'BEGIN {
    r = a / b
    printf "%-36s %10.1f %s %10.1f %s %7.3fx", co, a / d, j, b / d, j, r
    if (h > 0) printf "  (limit %.2fx) %s", h, r <= h ? "ok" : "OVER"
    printf "\n" }'
}
measure() {
  : >"$tmp/program"; : >"$tmp/bare"
  for ((i = 1; i <= $2; i++)); do round "$i" "$1" "$3" "$holy"; done
}

measure instructions "${START_ROUNDS_INSTR:-3}" "$snimok"
line "instructions to first frame" 1 M 1e6 1.05
measure seconds "${START_ROUNDS_TIME:-21}" "$snimok"
line "time to first frame" 1 ms 1e-3 0
measure memory "${START_ROUNDS_MEMORY:-3}" "$program"
line "resident memory, window up" 1 MB 1000 0
line "resident memory after both games" 2 MB 1000 1.10
line "peak memory" 3 MB 1000 0
