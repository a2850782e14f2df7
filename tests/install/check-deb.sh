#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package as packaging/make-deb.sh does (a release with
# Debian's build flags), in <build dir>/deb, and checks it as a distribution
# would: its control data (name, version, dependencies a bare system needs to
# start the program, a description Debian's tools show whole), its contents,
# the copyright file against the licences `reuse` finds, the changelog, the
# manual pages, the hardening of the programs, and lintian, which must report
# no error and no warning.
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

if ! "$source/packaging/make-deb.sh" "$build/deb" >"$tmp/make-deb.log" 2>&1; then
  cat "$tmp/make-deb.log" >&2
  fail "packaging/make-deb.sh failed"
  finish
fi
shopt -s nullglob
debs=("$build"/deb/edusoft_*.deb)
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
for p in libqt6core6 libqt6gui6 libqt6widgets6 libzip4 qt6-qpa-plugins fonts-liberation fonts-dejavu-core; do
  [[ $depends == *" $p "* ]] || fail "Depends lacks $p: $(field Depends)"
done
# Qt's Slovak words for the buttons of the error box.
[ "$(field Recommends)" = qt6-translations-l10n ] ||
  fail "Recommends is '$(field Recommends)', not qt6-translations-l10n"

# The description: a synopsis, then paragraphs wrapped at 80 columns (in
# characters, not bytes: it has Slovak letters).
description=$(field Description)
long=$(perl -CSD -ne 'chomp; print "$_\n" if length > 80' <<<"$description")
[ -z "$long" ] || fail "description lines wider than 80 columns: $long"
[ "$(wc -l <<<"$description")" -gt 3 ] || fail "the description has no extended part: $description"

# The files, at /usr.
list=$(dpkg-deb -c "$deb" | awk '{ print $NF }')
wanted=(./usr/bin/edusoft ./usr/bin/edusoft-check ./usr/bin/edusoft-editor
        "./usr/share/applications/$app_id.desktop" "./usr/share/applications/$editor_id.desktop"
        "./usr/share/metainfo/$app_id.metainfo.xml"
        "./usr/share/mime/packages/$app_id.xml"
        ./usr/share/doc/edusoft/copyright ./usr/share/doc/edusoft/changelog.gz)
for s in $icon_sizes; do
  wanted+=("./usr/share/icons/hicolor/${s}x$s/apps/$app_id.png" "./usr/share/icons/hicolor/${s}x$s/apps/$editor_id.png")
done
for f in $(expected_content "$source"); do wanted+=("./usr/share/edusoft/data/$f"); done
# A manual page, in English and in Slovak, for every program.
for program in $(grep '^\./usr/bin/.' <<<"$list"); do
  wanted+=("./usr/share/man/man1/$(basename "$program").1.gz" "./usr/share/man/sk/man1/$(basename "$program").1.gz")
done
for f in "${wanted[@]}"; do
  grep -qxF -- "$f" <<<"$list" || fail "package lacks $f"
done
outside=$(grep -v '^\./usr/' <<<"$list" | grep -vx '\./' || true)
[ -z "$outside" ] || fail "package has files outside /usr: $outside"

mkdir "$tmp/root"
dpkg-deb -x "$deb" "$tmp/root"
root=$tmp/root

# The packaged entries name no folder to start in, and its files are still
# acceptable after packaging.
entry=$root/usr/share/applications/$app_id.desktop
if [ -f "$entry" ]; then
  [ -z "$(desktop_key "$entry" Path)" ] || fail "packaged entry has a Path: '$(desktop_key "$entry" Path)'"
  validate_entry "$entry"
fi
[ -f "$root/usr/share/applications/$editor_id.desktop" ] && validate_entry "$root/usr/share/applications/$editor_id.desktop"
[ -f "$root/usr/share/metainfo/$app_id.metainfo.xml" ] &&
  validate_metainfo "$root/usr/share/metainfo/$app_id.metainfo.xml"

# The changelog names this version first.
changelog=$root/usr/share/doc/edusoft/changelog.gz
if [ -f "$changelog" ]; then
  zcat "$changelog" >"$tmp/changelog"
  [ "$(dpkg-parsechangelog -l "$tmp/changelog" -S Version 2>&1)" = "$version" ] ||
    fail "the changelog's latest version is '$(dpkg-parsechangelog -l "$tmp/changelog" -S Version 2>&1)', not $version"
fi

# The copyright file tells of every file of the source what reuse tells: the
# last stanza whose Files match the file's path gives the licence and the
# (first) copyright line its header or .reuse/dep5 gives.
copyright=$root/usr/share/doc/edusoft/copyright
if [ -f "$copyright" ]; then
  head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not in Debian's machine-readable format"
  stanza_files=()
  stanza_licence=()
  stanza_copyright=()
  files=
  holder=
  in_files=
  while IFS= read -r line; do
    case $line in
      Files:*) files=${line#Files:}; in_files=1 ;;
      " "*) [ -n "$in_files" ] && files+=" $line" ;;
      Copyright:*) in_files=; holder=${line#Copyright:}; holder=${holder# } ;;
      License:*)
        in_files=
        if [ -n "$files" ]; then
          stanza_files+=("$files")
          licence=${line#License:}
          stanza_licence+=("${licence# }")
          stanza_copyright+=("$holder")
        fi
        files= ;;
      *) in_files= ;;
    esac
  done <"$copyright"
  [ ${#stanza_files[@]} -gt 0 ] || fail "the copyright file has no Files stanza"

  if ! reuse --root "$source" spdx >"$tmp/spdx" 2>"$tmp/spdx.err"; then
    cat "$tmp/spdx.err" >&2
    fail "reuse spdx failed"
  fi
  checked=0
  set -f  # the Files patterns are matched, not expanded
  while IFS=$'\t' read -r path licences holder; do
    stanza=
    for ((i = ${#stanza_files[@]} - 1; i >= 0; i--)); do
      for pattern in ${stanza_files[i]}; do
        # shellcheck disable=SC2053  # a glob, as Debian's Files patterns are
        [[ $path == $pattern ]] && { stanza=$i; break 2; }
      done
    done
    if [ -z "$stanza" ]; then
      fail "$path: no Files stanza of the copyright file matches it"
    else
      [ "${stanza_licence[stanza]}" = "$licences" ] ||
        fail "$path: the copyright file gives the licence '${stanza_licence[stanza]}', its header or .reuse/dep5 '$licences'"
      [ "${stanza_copyright[stanza]}" = "$holder" ] ||
        fail "$path: the copyright file gives '${stanza_copyright[stanza]}', its header or .reuse/dep5 '$holder'"
    fi
    checked=$((checked + 1))
  done < <(awk '
      function record() { if (name != "") print name "\t" lic "\t" holder }
      /^FileName: / { record(); name = substr($0, 11); sub(/^\.\//, "", name); lic = ""; holder = ""; next }
      /^LicenseInfoInFile: / { l = substr($0, 20); if (index(" and " lic " and ", " and " l " and ") == 0) lic = (lic == "" ? l : lic " and " l) }
      /^FileCopyrightText: / && holder == "" {
        holder = substr($0, 20); sub(/^<text>/, "", holder); sub(/^SPDX-FileCopyrightText: /, "", holder); sub(/<\/text>$/, "", holder) }
      END { record() }' "$tmp/spdx")
  set +f
  [ "$checked" -gt 50 ] || fail "reuse listed only $checked files"
  echo "copyright: the licences and copyright lines of $checked files agree with reuse"
fi

# Hardening with Debian's build flags: read-only relocations bound at start
# (-z relro -z now) and the stack protector show in the programs.
for program in "$root"/usr/bin/*; do
  name=$(basename "$program")
  # Read whole: grep -q would stop reading early and fail the pipe.
  headers=$(readelf -lW "$program")
  dynamic=$(readelf -dW "$program")
  symbols=$(readelf --dyn-syms -W "$program")
  grep -q GNU_RELRO <<<"$headers" || fail "$name: no RELRO segment (-Wl,-z,relro)"
  grep -Eq 'BIND_NOW|FLAGS.*NOW' <<<"$dynamic" || fail "$name: not bound at start (-Wl,-z,now)"
  grep -q '__stack_chk_fail' <<<"$symbols" || fail "$name: no stack protector (-fstack-protector-strong)"
done
# Fortified calls (__memcpy_chk, ...) appear only where the compiler knows the
# size of the destination, and no call of ours gives it one, so lintian says
# hardening-no-fortify-functions; that every file was compiled with
# -D_FORTIFY_SOURCE=2 is in the build's rules.
compiles=$(grep -c '^  FLAGS = ' "$build/deb/build.ninja")
unfortified=$(grep '^  FLAGS = ' "$build/deb/build.ninja" | grep -vc -- '-D_FORTIFY_SOURCE=2')
[ "$compiles" -gt 0 ] && [ "$unfortified" -eq 0 ] ||
  fail "$unfortified of $compiles compile rules lack -D_FORTIFY_SOURCE=2"

# lintian as a distribution runs it; informational tags are shown, not fatal.
lintian_out=$(lintian --display-info --fail-on error,warning "$deb" 2>&1)
lintian_rc=$?
echo "lintian: ${lintian_out:-(nothing to report)}"
if [ "$lintian_rc" -ne 0 ] || grep -Eq '^[EW]: ' <<<"$lintian_out"; then
  fail "lintian reports errors or warnings (exit status $lintian_rc)"
fi

finish
