#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the fuzz targets of the content readers and of the shared content's
# checks with clang and runs each for a bounded time; fails on any finding (the input is left in <build>/artifacts).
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
# hra3.txt, 4 the number rules; 5 to 8 the writers of the same files, given
# content an editor builds; 9 the loader of popisy.txt, 10 its writer.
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
# Past the most records hra.txt and hra1.txt may hold, and a number token cut
# at 255 bytes that runs into its name.
{
  printf '\x00'
  for _ in $(seq 1002); do printf '1 1 A\n'; done
} >"$seeds/hra-limit"
{
  printf '\x01'
  for _ in $(seq 1002); do printf '1 A\n'; done
} >"$seeds/hra1-limit"
{
  printf '\x01'
  printf '0%.0s' $(seq 254)
  printf '7Meno\n'
} >"$seeds/hra1-token255"
# Names of the longest length and one byte more.
for n in 999 1000; do
  {
    printf '\x01%s' '1 '
    printf 'a%.0s' $(seq $n)
    printf '\n'
  } >"$seeds/hra1-name$n"
done
# Content for the writers: a byte of line ends, then records (a number byte,
# a length byte, the name), in hra3.txt each after a byte that starts a
# group when it is a multiple of 4.
printf '\x05\x02\x03\x02\x0a Tla\xc4\x8diare\xc5\x88\x04\x01\x04 My\xc5\xa1' >"$seeds/writer-hra"
printf '\x06\x03\x01\x05\tTab\x02\x00' >"$seeds/writer-hra1"
{
  printf '\x06\x02\x01\xff\x01 '
  printf 'a%.0s' $(seq 1000)
} >"$seeds/writer-hra1-long"
printf '\x07\x06\x01\x04 USB\x02\x05 HDMI' >"$seeds/writer-hra2"
printf '\x08\x02\x00\x01\x00\x01\x02 ;\x04\x02\x05 PS/2\x01\x00' >"$seeds/writer-hra3"
for f in popisy; do
  {
    printf '\x09'
    cat "$here/../data/$f.txt"
  } >"$seeds/$f"
  {
    printf '\x09'
    sed 's/$/\r/' "$here/../data/$f.txt"
    printf '\x1a'
  } >"$seeds/$f-crlf"
done
# Two descriptions of pictures, then (a byte below 64) one of a connector.
printf '\x0a\x02\x80\x03\x06 modr\xc3\xbd\x80\x04\x02 A\x10\x01\x04 B;C' >"$seeds/writer-popisy"

cd "$build"
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ./fuzz_citace \
  -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
  -dict="$here/citace.dict" -artifact_prefix="$build/artifacts/" -print_final_stats=1 \
  "$build/corpus" "$seeds"

# The shared content's checks, as long again: seeded with the tests' hostile
# archives and the example content exported (a byte 0 before each), and a
# list of entries (a byte 1 before it): hra.txt, then "../x".
zip_seeds=$build/seeds-zip
rm -rf "$zip_seeds"
mkdir -p "$zip_seeds" "$build/corpus-zip"
QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 ./zip_semena "$zip_seeds" "$here/../data"
printf '\x01\x00\x00\x08\x00\x1e\x03\x00\x00\xa4\x81\x10\x00\x00\x00\x20\x00\x00\x00\x07hra.txt' >"$zip_seeds/list"
printf '\x00\x00\x00\x00\x1e\x03\x00\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00\x04../x' >>"$zip_seeds/list"
QT_QPA_PLATFORM=offscreen UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions="$here/../tests/lsan.supp":print_suppressions=0 ./fuzz_zip \
  -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=20 -max_len=262144 \
  -artifact_prefix="$build/artifacts/" -print_final_stats=1 \
  "$build/corpus-zip" "$zip_seeds"
