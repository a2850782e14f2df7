#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the fuzz target of the content readers with clang and runs it for a
# bounded time; fails on any finding (the input is left in <build>/artifacts).
#   fuzz/run.sh <build folder> <seconds>
# The seed corpus is made from the example content in data/, each file behind
# the byte that chooses its loader; what the fuzzer finds new is kept in
# <build>/corpus for the next run.
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 <build folder> <seconds>" >&2
  exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$1"
build=$(cd "$1" && pwd)
seconds=$2

if ! CC=clang CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
     >"$build/configure.log" 2>&1; then
  cat "$build/configure.log" >&2
  exit 1
fi
cmake --build "$build" -j 2

# The loaders by the first byte: 0 hra.txt, 1 hra1.txt, 2 hra2.txt, 3
# hra3.txt, 4 the number rules.
seeds=$build/seeds
rm -rf "$seeds"
mkdir -p "$seeds" "$build/corpus" "$build/artifacts"
selector=0
for f in hra hra1 hra2 hra3; do
  {
    printf "\\x0$selector"
    cat "$here/../data/$f.txt"
  } >"$seeds/$f"
  # The same with CR LF line ends and a Ctrl-Z after the end.
  {
    printf "\\x0$selector"
    sed 's/$/\r/' "$here/../data/$f.txt"
    printf '\x1a'
  } >"$seeds/$f-crlf"
  selector=$((selector + 1))
done
i=0
for n in 12 -7 '$FF' 0x7fffffff '%101' '&17' 2147483648; do
  printf '\x04%s' "$n" >"$seeds/number$((i++))"
done

cd "$build"
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ./fuzz_citace \
  -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
  -dict="$here/citace.dict" -artifact_prefix="$build/artifacts/" -print_final_stats=1 \
  "$build/corpus" "$seeds"
