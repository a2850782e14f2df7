#!/usr/bin/env bash
# Installs what is missing, builds an optimised program and runs the
# benchmarks, then measures the program's peak memory after both games.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh bench
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DEDUSOFT_TESTS=OFF
cmake --build build-bench
build-bench/edusoft-bench "$@"
echo
scripts/peak-memory.sh build-bench/edusoft
