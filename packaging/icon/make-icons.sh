#!/bin/sh

# SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the icon tool into build-icon/ (at the top of the repository, out of
# git's way) and (re)draws the menu icon into packaging/icons/<size>/.
# The output is the same on every run.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build="$root/build-icon"

if [ ! -f "$build/CMakeCache.txt" ]; then
  if command -v ninja >/dev/null 2>&1; then
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
  else
    cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release
  fi
fi
cmake --build "$build" -j 2

QT_QPA_PLATFORM=offscreen "$build/edusoft-icon" "$here/../icons"
