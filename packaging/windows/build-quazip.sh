#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds what the Windows program needs for shared content files on top of
# the static Qt of build-qt.sh: Qt's Core5Compat (QuaZip for Qt 6 needs its
# text codecs) from Debian's qt6-5compat source package, and QuaZip from
# Debian's libquazip1-qt6 source package, both static, QuaZip with Qt's own
# zlib and without bzip2. Installs them into that Qt's prefix, once: does
# nothing when QuaZip is already there. Prints the Qt prefix last.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/edusoft
qt=$("$here/build-qt.sh" | tail -n 1)
compat_version=6.4.2
quazip_version=1.4

if [ -f "$qt/lib/cmake/QuaZip-Qt6-$quazip_version/QuaZip-Qt6Config.cmake" ]; then
  echo "$qt"
  exit 0
fi

echo "Building Qt's Core5Compat and QuaZip for Windows once (a few minutes)." >&2

# source_of PACKAGE VERSION: the folder of Debian's source package of that
# upstream version, unpacked into the cache (build-qt.sh has set up the
# deb-src entries).
source_of() {
  local package=$1 version=$2 dir revision
  mkdir -p "$cache/src"
  dir=$(find "$cache/src" -maxdepth 1 -type d -name "$package-$version*" | head -n1)
  if [ -z "$dir" ]; then
    revision=$(apt-cache showsrc "$package" | sed -n "s/^Version: \($version[^ ]*\)$/\1/p" | head -n1)
    if [ -z "$revision" ]; then
      echo "build-quazip.sh: the configured Debian archive has no $package $version source" >&2
      exit 1
    fi
    (cd "$cache/src" && apt-get source -q "$package=$revision" >&2) || true
    dir=$(find "$cache/src" -maxdepth 1 -type d -name "$package-$version*" | head -n1)
  fi
  echo "$dir"
}

# (A command substitution does not stop at a failure: the folder tells.)
compat_src=$(source_of qt6-5compat "$compat_version")
quazip_src=$(source_of libquazip1-qt6 "$quazip_version")
for src in "$compat_src" "$quazip_src"; do
  if [ -z "$src" ] || [ ! -f "$src/CMakeLists.txt" ]; then
    echo "build-quazip.sh: Debian's source of qt6-5compat $compat_version or libquazip1-qt6 $quazip_version" \
      "could not be fetched (apt-get source above tells why)" >&2
    exit 1
  fi
done

# Core5Compat as a module of that Qt: its own qt-cmake, installed beside Qt's
# libraries. The Qt Quick parts (graphical effects) are left out: that Qt has
# no Qt Quick.
build=$cache/build-5compat-mingw
rm -rf "$build"
"$qt/bin/qt-cmake" -S "$compat_src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release --no-warn-unused-cli \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$here/mingw-toolchain.cmake" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_INSTALL_PREFIX="$qt" -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF >&2
cmake --build "$build" --parallel "$(nproc)" >&2
cmake --install "$build" >&2

# QuaZip asks for Qt's zlib as the package Qt6Zlib, which Qt 6 names
# Qt6ZlibPrivate (the zlib built into a Qt configured with -qt-zlib): a
# package of that name stands for it.
mkdir -p "$qt/lib/cmake/Qt6Zlib"
cat >"$qt/lib/cmake/Qt6Zlib/Qt6ZlibConfig.cmake" <<'EOF'
# Qt's bundled zlib under the name QuaZip asks for (written by build-quazip.sh).
include(CMakeFindDependencyMacro)
find_dependency(Qt6ZlibPrivate PATHS "${CMAKE_CURRENT_LIST_DIR}/.." NO_DEFAULT_PATH)
if(NOT TARGET Qt6::Zlib)
  add_library(Qt6::Zlib INTERFACE IMPORTED)
  target_link_libraries(Qt6::Zlib INTERFACE Qt6::ZlibPrivate)
endif()
set(Qt6Zlib_FOUND TRUE)
EOF

build=$cache/build-quazip-mingw
rm -rf "$build"
"$qt/bin/qt-cmake" -S "$quazip_src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release --no-warn-unused-cli \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$here/mingw-toolchain.cmake" \
  -DCMAKE_INSTALL_PREFIX="$qt" -DBUILD_SHARED_LIBS=OFF -DQUAZIP_QT_MAJOR_VERSION=6 \
  -DQUAZIP_BZIP2=OFF -DQUAZIP_USE_QT_ZLIB=ON -DQUAZIP_FETCH_LIBS=OFF -DQUAZIP_ENABLE_TESTS=OFF \
  -DQUAZIP_INSTALL=ON >&2
cmake --build "$build" --parallel "$(nproc)" >&2
cmake --install "$build" >&2

echo "$qt"
