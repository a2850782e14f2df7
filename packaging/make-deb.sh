#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds a release into build-deb/ and makes the
# Debian package there: build-deb/edusoft_<version>_<arch>.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh package
cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=Release -DEDUSOFT_SANITIZE=OFF -DEDUSOFT_TESTS=OFF
cmake --build build-deb
cd build-deb
cpack -G DEB
