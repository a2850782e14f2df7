#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds an optimised program and runs the
# benchmarks, then measures the program's start and memory beside a bare Qt
# program of the same shape.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh bench
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DEDUSOFT_TESTS=OFF
cmake --build build-bench
# Separate runs vary on a busy machine; medians of several are steadier, and
# repetitions taken in random order put each measurement and its floor
# under the same load.
if [ $# -eq 0 ]; then
  set -- --benchmark_repetitions=5 --benchmark_min_time=1 --benchmark_report_aggregates_only=true \
    --benchmark_enable_random_interleaving=true
fi
build-bench/edusoft-bench "$@"
echo
scripts/start-ratio.sh build-bench
