# SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash disable=SC2034  # the variables are used by the scripts that source this
# Helpers shared by the install and package checks (sourced, not run).

app_id=sk.edusoft.Edusoft
editor_id=sk.edusoft.Edusoft.Editor
icon_sizes="16 24 32 48 64 128 256"
# The sizes the window itself carries: those a window manager draws a
# window's icon at. Menus take the larger ones from the theme.
window_icon_sizes="16 24 32 48 64"
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
  fi
  echo "all checks passed"
}

# desktop_key FILE KEY: the value of KEY in the [Desktop Entry] group
# (untranslated), empty if it is not there.
desktop_key() {
  awk -v key="$2" '
    /^\[/ { group = $0; next }
    group == "[Desktop Entry]" && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }
  ' "$1"
}

# The files of the example content the install must carry: every *.txt and
# *.png of data/ and its README.md, as sorted names.
expected_content() {
  (cd "$1/data" && ls -1 -- *.txt *.png README.md 2>/dev/null | sort)
}

# validate_entry FILE: desktop-file-validate must accept the entry without
# errors or warnings (hints, e.g. that Education and Game are both main
# categories, are what the menu entry asks for).
validate_entry() {
  local out
  if ! out=$(desktop-file-validate "$1" 2>&1); then
    fail "desktop-file-validate rejects $1: $out"
  elif grep -Eq ': (error|warning): ' <<<"$out"; then
    fail "desktop-file-validate complains about $1: $out"
  fi
  [ -n "$out" ] && echo "desktop-file-validate: $out"
  return 0
}

# validate_metainfo FILE: appstreamcli must find no errors and no warnings;
# info and pedantic lines are allowed.
validate_metainfo() {
  local out
  if ! out=$(appstreamcli validate --no-net --no-color "$1" 2>&1); then
    fail "appstreamcli rejects $1: $out"
  elif grep -Eq '^(E|W):' <<<"$out"; then
    fail "appstreamcli complains about $1: $out"
  fi
  echo "appstreamcli: $out"
}
