#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds libzip, the zip library of shared content files, for the Windows
# program: from Debian's own libzip source package, static, with Debian's
# MinGW-w64, against the zlib inside the static Qt of build-qt.sh (that Qt's
# zlib is built with Z_PREFIX, its functions named z_...; libzip compiled
# with Z_PREFIX calls the same functions Qt carries, so the program holds one
# zlib). Nothing else: no bzip2, no xz, no encryption, no tools. Installs it
# into ~/.cache/edusoft/libzip-<version>-mingw-static (or $EDUSOFT_LIBZIP_WIN),
# once: does nothing when it is there. Prints the libzip prefix last.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/edusoft
libzip_version=1.7.3
prefix=${EDUSOFT_LIBZIP_WIN:-$cache/libzip-$libzip_version-mingw-static}
# build-qt.sh also gives the machine's Debian archive its deb-src entries.
qt=$("$here/build-qt.sh" | tail -n 1)

# The prefix appears whole, at the end, or not at all.
if [ -f "$prefix/share/doc/libzip/LICENSE" ]; then
  echo "$prefix"
  exit 0
fi

fail() {
  echo "build-libzip.sh: $*" >&2
  exit 1
}

echo "Building libzip $libzip_version for Windows once (about a minute)." >&2

# The archive's own revision of this libzip version (apt takes no wildcard).
source_version=$(apt-cache showsrc libzip | sed -n "s/^Version: \($libzip_version[^ ]*\)$/\1/p" | head -n1)
[ -n "$source_version" ] || fail "the configured Debian archive has no libzip $libzip_version source"

# Fetched from the archive's pool. The .dsc is checked against the hash in
# the archive's signed index, the tarballs against the .dsc, before anything
# is unpacked.
mkdir -p "$cache/src"
cd "$cache/src"
# (apt names only what the folder lacks: it is asked from an empty one.)
empty=$(mktemp -d)
uris=$(cd "$empty" && apt-get source --print-uris -q "libzip=$source_version" | grep "^'" || true)
rmdir "$empty"
dsc=$(awk '$2 ~ /\.dsc$/ { print $2 }' <<<"$uris")
dsc_sha256=$(awk '$2 ~ /\.dsc$/ { sub(/^SHA256:/, "", $4); print $4 }' <<<"$uris")
[ -n "$dsc" ] && [ ${#dsc_sha256} -eq 64 ] || fail "the archive's index gives no SHA-256 of libzip's .dsc"
if ! sha256sum --quiet -c <<<"$dsc_sha256  $dsc" >/dev/null 2>&1; then
  apt-get source -q --download-only "libzip=$source_version" >&2 || fail "Debian's libzip source could not be fetched"
fi
sha256sum --quiet -c <<<"$dsc_sha256  $dsc" || fail "$dsc is not the one the archive's index names"
tarballs=$(sed -n '/^Checksums-Sha256:/,/^[^ ]/{/^ /p}' "$dsc" | awk '{ print $1 "  " $3 }')
[ -n "$tarballs" ] || fail "$dsc lists no SHA-256 checksums"
sha256sum --quiet -c <<<"$tarballs" || fail "libzip's source does not match the checksums in $dsc"

src=$cache/src/libzip-$libzip_version
rm -rf "$src"
dpkg-source -x "$dsc" "$src" >&2

# Qt's zlib.h includes <qglobal.h>, which C reads as well. Z_PREFIX is given
# as Qt's zconf.h defines it (empty), so that the two agree.
build=$cache/build-libzip-mingw
stage=$prefix.part
rm -rf "$build" "$stage"
cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release --no-warn-unused-cli \
  -DCMAKE_TOOLCHAIN_FILE="$here/mingw-toolchain.cmake" -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DBUILD_SHARED_LIBS=OFF \
  -DZLIB_INCLUDE_DIR="$qt/include/QtZlib" -DZLIB_LIBRARY="$qt/lib/libQt6BundledZLIB.a" \
  -DCMAKE_C_FLAGS="-DZ_PREFIX= -I$qt/include -I$qt/include/QtCore" \
  -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF \
  -DENABLE_COMMONCRYPTO=OFF -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF -DENABLE_OPENSSL=OFF \
  -DENABLE_WINDOWS_CRYPTO=OFF \
  -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF >&2
cmake --build "$build" --parallel "$(nproc)" >&2

# Every zlib function libzip calls must be one of Qt's: an unprefixed name
# would pull in a second zlib, or fail to link.
lib=$build/lib/libzip.a
undefined=$(x86_64-w64-mingw32-nm -u "$lib")
if grep -Eq ' (inflate|deflate|crc32|zError)[A-Za-z0-9_]*$' <<<"$undefined"; then
  fail "$lib calls zlib by its own names, not Qt's z_ names"
fi
grep -q ' z_inflate$' <<<"$undefined" || fail "$lib does not call Qt's zlib (z_inflate)"

DESTDIR=$stage cmake --install "$build" >&2
# A program built with it carries libzip: its licence goes along.
install -D -m 644 "$src/LICENSE" "$stage$prefix/share/doc/libzip/LICENSE"
grep -q '^#define ZIP_STATIC' "$stage$prefix/include/zipconf.h" || fail "the installed zipconf.h does not say ZIP_STATIC"
rm -rf "$prefix"
mv "$stage$prefix" "$prefix"
rm -rf "$stage"
echo "$prefix"
