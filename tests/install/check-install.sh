#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a temporary prefix and checks that it is a desktop
# program a menu can start: the program, the content folder, the manual
# pages, the menu entry (whose Path is the installed content folder), the icon
# and the metainfo, that the started program's window belongs to the entry,
# and that started elsewhere the program finds the installed content.
#
#   check-install.sh <build dir> <source dir> <project version>
set -uo pipefail

build=$1
source=$2
version=$3
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/install/common.sh
. "$here/common.sh"

tmp=$(mktemp -d)
pids=()  # the X server and the program, stopped in the reverse order
trap 'for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done; rm -rf "$tmp"' EXIT
prefix=$tmp/usr

if ! cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1; then
  cat "$tmp/install.log" >&2
  fail "cmake --install failed"
  finish
fi

entry=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
content=$prefix/share/edusoft/data

# The program.
[ -x "$prefix/bin/edusoft" ] || fail "bin/edusoft is missing or not executable"

# The content folder: exactly the example content, byte for byte.
for f in hra.txt hra1.txt hra2.txt hra3.txt popisy.txt logo.png pc.png ok.png zle.png README.md; do
  [ -f "$content/$f" ] || fail "content file $f is missing from share/edusoft/data"
done
want=$(expected_content "$source")
have=$( (cd "$content" 2>/dev/null && find . -mindepth 1 | sed 's|^\./||' | sort) )
[ "$want" = "$have" ] ||
  fail "share/edusoft/data differs from the example content:$(diff <(echo "$want") <(echo "$have") | sed 's/^/ /')"
for f in $want; do
  [ -f "$content/$f" ] && ! cmp -s "$source/data/$f" "$content/$f" && fail "content file $f differs from data/$f"
done

# Every program has its manual page, in English and in Slovak, compressed as
# Debian wants it; the copyright and the changelog are in the doc folder.
for program in "$prefix"/bin/*; do
  name=$(basename "$program")
  for page in "$prefix/share/man/man1/$name.1.gz" "$prefix/share/man/sk/man1/$name.1.gz"; do
    if [ ! -f "$page" ]; then
      fail "no manual page ${page#"$prefix"/}"
    elif ! warnings=$(man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) || [ -n "$warnings" ]; then
      fail "man complains about ${page#"$prefix"/}: $warnings"
    fi
  done
done
for f in copyright changelog.gz; do
  [ -f "$prefix/share/doc/edusoft/$f" ] || fail "share/doc/edusoft/$f is missing"
done

# The icon, in the hicolor theme under the name the entry asks for, each
# picture as big as the folder it is in says.
for s in $icon_sizes; do
  icon=$prefix/share/icons/hicolor/${s}x$s/apps/$app_id.png
  if [ ! -f "$icon" ]; then
    fail "icon ${s}x$s is missing"
  elif ! file -b "$icon" | grep -q "^PNG image data, $s x $s,"; then
    fail "icon ${s}x$s is not a $s x $s PNG: $(file -b "$icon")"
  fi
done

# The menu entry.
if [ ! -f "$entry" ]; then
  fail "share/applications/$app_id.desktop is missing"
else
  validate_entry "$entry"
  [ "$(desktop_key "$entry" Type)" = Application ] || fail "entry Type is not Application"
  [ "$(desktop_key "$entry" Name)" = "Edukačný softvér" ] ||
    fail "entry Name is '$(desktop_key "$entry" Name)', not the Slovak program name"
  [ -n "$(desktop_key "$entry" Comment)" ] || fail "entry has no Comment"
  [ "$(desktop_key "$entry" Exec)" = edusoft ] || fail "entry Exec is '$(desktop_key "$entry" Exec)', not edusoft"
  [ "$(desktop_key "$entry" Icon)" = "$app_id" ] || fail "entry Icon is not $app_id"
  [ "$(desktop_key "$entry" Path)" = "$content" ] ||
    fail "entry Path is '$(desktop_key "$entry" Path)', not the installed content folder $content"
  categories=";$(desktop_key "$entry" Categories)"
  for c in Education Game KidsGame; do
    [[ $categories == *";$c;"* ]] || fail "entry Categories lack $c: $categories"
  done
fi

# The metainfo names the same application and the project's version.
if [ ! -f "$metainfo" ]; then
  fail "share/metainfo/$app_id.metainfo.xml is missing"
else
  validate_metainfo "$metainfo"
  grep -q "<id>$app_id</id>" "$metainfo" || fail "metainfo id is not $app_id"
  grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "metainfo does not launch $app_id.desktop"
  grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo has no release $version"
fi

# Start the program the way the menu does (in Path, Exec looked up on PATH)
# in an X server of its own and look at its window as a task bar does: its
# class (WM_CLASS) must be the entry's StartupWMClass, so that the window is
# grouped with its launcher, and it must carry the program's icon in the
# sizes a window manager draws it at, no more. A program that cannot load
# its libraries dies before it has a window.
start_x() {
  # -displayfd picks a free display and writes its number once it takes clients.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
  pids+=($!)
  for _ in $(seq 100); do
    [ -s "$tmp/display" ] && break
    sleep 0.1
  done
  if [ ! -s "$tmp/display" ]; then
    cat "$tmp/xvfb.log" >&2
    fail "Xvfb did not start"
    return 1
  fi
  display=:$(head -n 1 "$tmp/display")
}

# first_window PID LOG: the id of the first visible window of the program,
# empty (and the program's output shown) when it shows none within a minute.
first_window() {
  local window=
  for _ in $(seq 600); do
    kill -0 "$1" 2>/dev/null || break
    window=$(DISPLAY=$display xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || cat "$2" >&2
  echo "$window"
}

run_from_menu() {
  (cd "$(desktop_key "$entry" Path)" &&
     exec env -u QT_QPA_PLATFORM DISPLAY="$display" PATH="$prefix/bin:$PATH" \
       sh -c "exec $(desktop_key "$entry" Exec)") >"$tmp/run.log" 2>&1 &
  local program=$!
  pids+=("$program")
  local window
  window=$(first_window "$program" "$tmp/run.log")
  if [ -z "$window" ]; then
    fail "the installed program showed no window (it ended or took over a minute)"
    return
  fi

  local wm_class icons
  wm_class=$(DISPLAY=$display xprop -id "$window" WM_CLASS)
  echo "xprop: $wm_class"
  wm_class=$(sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p' <<<"$wm_class")
  [ -n "$wm_class" ] && [ "$wm_class" = "$(desktop_key "$entry" StartupWMClass)" ] ||
    fail "the window's class is '$wm_class', the entry's StartupWMClass '$(desktop_key "$entry" StartupWMClass)'"
  # The icon's pixels make the whole property some 35 kB.
  icons=$(DISPLAY=$display xprop -len 100000000 -id "$window" _NET_WM_ICON |
            sed -n 's/.*Icon (\([0-9]*\) x \([0-9]*\)).*/\1x\2/p' | sort -n | tr '\n' ' ')
  echo "xprop: _NET_WM_ICON sizes $icons"
  local wanted=
  for s in $window_icon_sizes; do wanted+="${s}x$s "; done
  [ "$icons" = "$wanted" ] || fail "the window's icons are '$icons', not '$wanted'"

  kill -0 "$program" 2>/dev/null || fail "the installed program ended by itself"
}

# Started from a terminal in a folder without content (a home folder), the
# program plays the content installed with it: its first window is the main
# window, 990 x 605, not an error box.
run_from_elsewhere() {
  mkdir -p "$tmp/home"
  (cd "$tmp/home" && exec env -u QT_QPA_PLATFORM DISPLAY="$display" "$prefix/bin/edusoft") >"$tmp/run2.log" 2>&1 &
  local program=$!
  pids+=("$program")
  local window size
  window=$(first_window "$program" "$tmp/run2.log")
  if [ -z "$window" ]; then
    fail "the installed program started outside its content showed no window"
    return
  fi
  size=$(DISPLAY=$display xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=' | tr '\n' ' ')
  echo "first window started outside the content: $size"
  [ "$size" = "WIDTH=990 HEIGHT=605 " ] ||
    fail "started outside its content the program's first window is $size, not the main window (an error box?)"
}

if [ -x "$prefix/bin/edusoft" ] && [ -d "$content" ] && [ -f "$entry" ] && start_x; then
  run_from_menu
  run_from_elsewhere
fi

# A staged install (as a package build does it): the files go under DESTDIR,
# the entry's Path names the final place.
if DESTDIR=$tmp/stage cmake --install "$build" --prefix /opt/edusoft >"$tmp/stage.log" 2>&1; then
  staged=$tmp/stage/opt/edusoft/share/applications/$app_id.desktop
  if [ -f "$staged" ]; then
    [ "$(desktop_key "$staged" Path)" = /opt/edusoft/share/edusoft/data ] ||
      fail "staged entry Path is '$(desktop_key "$staged" Path)', not /opt/edusoft/share/edusoft/data"
  else
    fail "staged install has no menu entry under DESTDIR"
  fi
else
  cat "$tmp/stage.log" >&2
  fail "DESTDIR install failed"
fi

finish
