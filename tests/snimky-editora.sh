#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every page and dialog of the content editor drawn at 100 % and at 200 %, to
# be looked at (not a test):
#
#   tests/snimky-editora.sh <build folder> <output folder>
#
# writes <output folder>/100/*.png and <output folder>/200/*.png.
set -euo pipefail
build=$1
out=$2
for scale in 1 2; do
  QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$scale "$build/tests/snimky_editora" "$out/$((scale * 100))"
done
