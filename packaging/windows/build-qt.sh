#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds a small static Qt for 64-bit Windows from Debian's own qt6-base
# source package, with Debian's MinGW-w64, and installs it into
# ~/.cache/edusoft/qt-<version>-mingw-static (or $EDUSOFT_QT_WIN).
# Does nothing when that Qt is already there. Prints the Qt prefix last.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/edusoft
qt_version=6.4.2
prefix=${EDUSOFT_QT_WIN:-$cache/qt-$qt_version-mingw-static}

if [ -x "$prefix/bin/qt-cmake" ]; then
  echo "$prefix"
  exit 0
fi

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

# The source comes from the machine's own Debian archive: a deb-src twin of
# every configured deb entry, nothing else.
if ! apt-get source --print-uris qt6-base >/dev/null 2>&1; then
  src_list=/etc/apt/sources.list.d/edusoft-deb-src.sources
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
      "${sudo[@]}" tee "$src_list" >/dev/null
  else
    grep -h '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
      "${sudo[@]}" tee /etc/apt/sources.list.d/edusoft-deb-src.list >/dev/null
  fi
  "${sudo[@]}" apt-get update -q
fi

echo "Building Qt $qt_version for Windows once: about 70 minutes on two cores (67 measured)." >&2
echo "The result is kept in $prefix and reused." >&2
start=$(date +%s)

mkdir -p "$cache/src"
cd "$cache/src"
src=$(find "$cache/src" -maxdepth 1 -type d -name "qt6-base-$qt_version*" | head -n1)
if [ -z "$src" ]; then
  # The archive's own revision of this Qt version (apt takes no wildcard).
  source_version=$(apt-cache showsrc qt6-base | sed -n "s/^Version: \($qt_version[^ ]*\)$/\1/p" | head -n1)
  if [ -z "$source_version" ]; then
    echo "build-qt.sh: the configured Debian archive has no qt6-base $qt_version source" >&2
    exit 1
  fi
  apt-get source -q "qt6-base=$source_version" >&2
  src=$(find "$cache/src" -maxdepth 1 -type d -name "qt6-base-$qt_version*" | head -n1)
fi

build=$cache/build-qt-mingw
rm -rf "$build"
mkdir -p "$build"
cd "$build"
"$src/configure" -prefix "$prefix" \
  -xplatform win32-g++ -qt-host-path /usr -static -static-runtime -release \
  -opensource -confirm-license -nomake examples -nomake tests \
  -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre \
  -no-opengl -no-dbus -no-icu \
  -no-feature-sql -no-feature-network -no-feature-printsupport \
  -no-feature-concurrent -no-feature-xml \
  -- -DCMAKE_TOOLCHAIN_FILE="$here/mingw-toolchain.cmake" \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DFEATURE_tabletevent=OFF >&2
cmake --build . --parallel "$(nproc)" >&2
cmake --install . >&2

echo "Qt for Windows built in $(( ($(date +%s) - start) / 60 )) minutes." >&2
echo "$prefix"
