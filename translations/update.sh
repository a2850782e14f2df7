#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Brings the translations up to date with the texts of the code: a new text
# appears in edusoft_sk.ts unfinished, for the translator; a text gone from
# the code goes from the file. edusoft_en.ts holds only the texts with plural
# forms ("1 error", "2 errors"). The build compiles both (lrelease).
# Needs lupdate (Debian: qt6-l10n-tools).
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || lupdate=$(command -v lupdate)
# The content readers know no Qt; they mark their texts with these.
aliases=QT_TRANSLATE_NOOP+=PRELOZ,QT_TRANSLATE_N_NOOP+=PRELOZ_N
for lang in sk en; do
  extra=()
  [ "$lang" = en ] && extra=(-pluralonly)
  "$lupdate" -silent -no-obsolete -locations none -source-language en -target-language "$lang" \
    -tr-function-alias "$aliases" "${extra[@]}" src -ts "translations/edusoft_$lang.ts"
done
