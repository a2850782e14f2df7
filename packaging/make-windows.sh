#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-builds the program for 64-bit Windows and packs it into build-win/:
#   edusoft-<version>-windows.zip  a folder to unzip anywhere: the programs
#                                  (the games, the content editor, the
#                                  checker) beside the example content, the
#                                  content guide and the licences
#   edusoft-<version>-setup.exe    the installer (NSIS, in Slovak)
# Installs what is missing; builds a static Qt for Windows the first time
# (about an hour, kept in ~/.cache/edusoft), and libzip against its zlib, and
# reuses them afterwards.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$root/build-win

scripts/install-deps.sh windows
qt=$(packaging/windows/build-qt.sh | tail -n 1)
# The zip library of shared content files, static, on that Qt's zlib.
libzip=$(packaging/windows/build-libzip.sh | tail -n 1)

# Qt's own toolchain file brings the host tools (moc, rcc) and loads ours,
# named here so that the cached Qt does not depend on the tree it was built from.
"$qt/bin/qt-cmake" -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release --no-warn-unused-cli \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/packaging/windows/mingw-toolchain.cmake" \
  -DEDUSOFT_TESTS=OFF -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
  -Dlibzip_DIR="$libzip/lib/cmake/libzip" >/dev/null
cmake --build "$build" --target edusoft edusoft-check edusoft-editor
version=$(cat "$build/edusoft-version.txt")

# The content as the Linux package installs it: text files, pictures and
# the guide, in their folders.
copy_content() {
  (cd data && find . -type f \( -name '*.txt' -o -name '*.png' -o -name README.md \) -print0) |
    while IFS= read -r -d '' f; do
      install -D -m 644 "data/$f" "$1/$f"
    done
}

copy_programs() {
  for exe in edusoft edusoft-check edusoft-editor; do
    x86_64-w64-mingw32-strip -o "$1/$exe.exe" "$build/$exe.exe"
  done
  install -D -m 644 -t "$1/LICENSES" LICENSES/GPL-3.0-or-later.txt LICENSES/CC-BY-SA-4.0.txt
  # libzip is inside the programs: its licence asks for its notice to go along.
  install -m 644 "$libzip/share/doc/libzip/LICENSE" "$1/LICENSES/libzip-BSD-3-Clause.txt"
}

# The zip: Explorer starts a double-clicked program in its own folder, so the
# content lies beside it.
zipname=edusoft-$version-windows
rm -rf "$build/zip" "$build/$zipname.zip"
mkdir -p "$build/zip/edusoft-$version"
copy_programs "$build/zip/edusoft-$version"
copy_content "$build/zip/edusoft-$version"
(cd "$build/zip" && zip -q -r -X "../$zipname.zip" "edusoft-$version")

# The installer: the programs in the installation folder, the content in its
# subfolder obsah\, where the program finds it.
setup=$build/setup
rm -rf "$setup"
mkdir -p "$setup/files/obsah"
copy_programs "$setup/files"
copy_content "$setup/files/obsah"

# makensis takes the files one by one, and the uninstaller removes exactly
# those: nothing else a teacher has put into the folders.
nsis_path() { # relative path -> $INSTDIR\...
  local p=${1#./}
  [ "$p" = . ] && p=
  printf '$INSTDIR%s' "${p:+\\${p//\//\\}}"
}
if (cd "$setup/files" && find . | grep -q '[$"`]'); then
  echo "make-windows.sh: a file name with \$, \" or \` cannot go into the installer" >&2
  exit 1
fi
: >"$setup/subory.nsh"
: >"$setup/zmaz.nsh"
while IFS= read -r -d '' dir; do
  echo "SetOutPath \"$(nsis_path "$dir")\"" >>"$setup/subory.nsh"
  while IFS= read -r -d '' f; do
    echo "File \"$setup/files/${f#./}\"" >>"$setup/subory.nsh"
    echo "Delete \"$(nsis_path "$f")\"" >>"$setup/zmaz.nsh"
  done < <(cd "$setup/files" && find "$dir" -mindepth 1 -maxdepth 1 -type f -print0 | sort -z)
done < <(cd "$setup/files" && find . -type d -print0 | sort -z)
(cd "$setup/files" && find . -mindepth 1 -type d | sort -r) | while IFS= read -r dir; do
  echo "RMDir \"$(nsis_path "$dir")\"" >>"$setup/zmaz.nsh"
done

makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$setup" -DICON="$build/edusoft.ico" \
  -DOUTFILE="$build/edusoft-$version-setup.exe" packaging/windows/edusoft.nsi

ls -l "$build/$zipname.zip" "$build/edusoft-$version-setup.exe"
