#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Brings the translations up to date with the texts of the code: a new text
# appears in edusoft_sk.ts unfinished, for the translator; a text gone from
# the code goes from the file. edusoft_en.ts holds only the texts with plural
# forms ("1 error", "2 errors"). The build compiles both (lrelease).
#
#   update.sh           update translations/*.ts
#   update.sh --check   change nothing; fail when a text of the code has no
#                       finished translation or a translation no text
#
# Needs lupdate (Debian: qt6-l10n-tools).
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || lupdate=$(command -v lupdate)

ts_dir=translations
if [ "${1:-}" = --check ]; then
  ts_dir=$(mktemp -d)
  trap 'rm -rf "$ts_dir"' EXIT
  cp translations/edusoft_*.ts "$ts_dir/"
fi

# The content readers know no Qt; they mark their texts with these.
aliases=QT_TRANSLATE_NOOP+=PRELOZ,QT_TRANSLATE_N_NOOP+=PRELOZ_N
for lang in sk en; do
  extra=()
  [ "$lang" = en ] && extra=(-pluralonly)
  "$lupdate" -silent -no-obsolete -locations none -source-language en -target-language "$lang" \
    -tr-function-alias "$aliases" "${extra[@]}" src -ts "$ts_dir/edusoft_$lang.ts"
done

[ "${1:-}" = --check ] || exit 0
status=0
for lang in sk en; do
  if grep -q 'type="unfinished"' "$ts_dir/edusoft_$lang.ts"; then
    echo "edusoft_$lang.ts: texts of the code without a finished translation:" >&2
    grep -B3 'type="unfinished"' "$ts_dir/edusoft_$lang.ts" | grep '<source>' >&2
    status=1
  fi
  if ! diff -u "translations/edusoft_$lang.ts" "$ts_dir/edusoft_$lang.ts" >&2; then
    echo "edusoft_$lang.ts is not up to date with the code: run translations/update.sh" >&2
    status=1
  fi
done
[ $status -eq 0 ] && echo "the translations cover every text of the code"
exit $status
