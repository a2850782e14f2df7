#!/bin/sh

# SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the picture tool into tools/pictures/build and (re)draws all
# pictures of the example content into data/.
#
#   tools/pictures/make-pictures.sh              draw data/*.png
#   tools/pictures/make-pictures.sh --preview    also write preview images
#                                                into tools/pictures/build/
# The output is the same on every run.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build="$here/build"

if [ ! -f "$build/CMakeCache.txt" ]; then
  if command -v ninja >/dev/null 2>&1; then
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
  else
    cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release
  fi
fi
cmake --build "$build" -j 2

preview=""
if [ "${1:-}" = "--preview" ]; then
  preview="$build"
fi

QT_QPA_PLATFORM=offscreen "$build/edusoft-pictures" "$root/data" $preview
