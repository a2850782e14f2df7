#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds a release into a build folder (build-deb/
# unless another is given) and makes the Debian package there:
# <build folder>/edusoft_<version>_<arch>.deb.
#
#   make-deb.sh [build folder]
#
# The release is built with the flags Debian builds its own packages with
# (dpkg-buildflags), all hardening on: fortified string and memory functions,
# stack protector, read-only relocations bound at start.
set -euo pipefail
build=build-deb
[ $# -gt 0 ] && build=$(realpath -m -- "$1")  # from the caller's working folder
cd "$(dirname "$0")/.."
scripts/install-deps.sh package

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# CMake has no place of its own for the preprocessor flags (_FORTIFY_SOURCE),
# so they go with the compiler's, as Debian's own CMake builds do.
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DEDUSOFT_SANITIZE=OFF -DEDUSOFT_TESTS=OFF \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags"
cmake --build "$build"
cd "$build"
cpack -G DEB
