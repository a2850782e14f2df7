#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package with CPack into a temporary folder and checks its
# control data (name, version, dependencies a bare system needs to start the
# program) and its contents.
#
#   check-deb.sh <build dir> <source dir> <project version>
set -uo pipefail

build=$1
source=$2
version=$3
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/install/common.sh
. "$here/common.sh"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp" >"$tmp/cpack.log" 2>&1; then
  cat "$tmp/cpack.log" >&2
  fail "cpack -G DEB failed"
  finish
fi
shopt -s nullglob
debs=("$tmp"/edusoft_*.deb)
if [ ${#debs[@]} -ne 1 ]; then
  fail "expected one edusoft_*.deb, got: ${debs[*]:-none}"
  finish
fi
deb=${debs[0]}
dpkg-deb -I "$deb"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = edusoft ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[[ $(field Section) =~ ^(education|games)$ ]] || fail "Section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ "$(basename "$deb")" = "edusoft_${version}_$(field Architecture).deb" ] || fail "file name $(basename "$deb")"

# Every dependency as a bare package name.
depends=" $(field Depends | sed -E 's/\([^)]*\)//g; s/[,|]/ /g') "
for p in libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins fonts-liberation fonts-dejavu-core; do
  [[ $depends == *" $p "* ]] || fail "Depends lacks $p: $(field Depends)"
done

# The files, at /usr.
list=$(dpkg-deb -c "$deb" | awk '{ print $NF }')
wanted=(./usr/bin/edusoft
        "./usr/share/applications/$app_id.desktop"
        "./usr/share/metainfo/$app_id.metainfo.xml")
for s in $icon_sizes; do wanted+=("./usr/share/icons/hicolor/${s}x$s/apps/$app_id.png"); done
for f in $(expected_content "$source"); do wanted+=("./usr/share/edusoft/data/$f"); done
for f in "${wanted[@]}"; do
  grep -qxF -- "$f" <<<"$list" || fail "package lacks $f"
done
outside=$(grep -v '^\./usr/' <<<"$list" | grep -vx '\./' || true)
[ -z "$outside" ] || fail "package has files outside /usr: $outside"

# The packaged entry starts the program in the packaged content folder, and
# its files are still acceptable after packaging.
mkdir "$tmp/root"
dpkg-deb -x "$deb" "$tmp/root"
entry=$tmp/root/usr/share/applications/$app_id.desktop
if [ -f "$entry" ]; then
  [ "$(desktop_key "$entry" Path)" = /usr/share/edusoft/data ] ||
    fail "packaged entry Path is '$(desktop_key "$entry" Path)', not /usr/share/edusoft/data"
  validate_entry "$entry"
fi
[ -f "$tmp/root/usr/share/metainfo/$app_id.metainfo.xml" ] &&
  validate_metainfo "$tmp/root/usr/share/metainfo/$app_id.metainfo.xml"

finish
