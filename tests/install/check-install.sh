#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a temporary prefix and checks that it is a desktop
# program a menu can start: the programs, the content folder, the manual
# pages, the menu entries of the games and of the content editor (neither
# starts in the installed content, so the folder a teacher saved in the editor
# is what the games play), their icons, the metainfo and the type of a shared
# content file, that each started program's window belongs to its entry, and
# that started elsewhere the program finds the installed content.
#
#   check-install.sh <build dir> <source dir> <project version> <zabal-obsah>
set -uo pipefail

build=$1
source=$2
version=$3
export_tool=$4  # exports a content folder as a shared content file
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
editor_entry=$prefix/share/applications/$editor_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
content=$prefix/share/edusoft/data

# The programs.
for program in edusoft edusoft-check edusoft-editor; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is missing or not executable"
done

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
for id in "$app_id" "$editor_id"; do
  for s in $icon_sizes; do
    icon=$prefix/share/icons/hicolor/${s}x$s/apps/$id.png
    if [ ! -f "$icon" ]; then
      fail "icon $id ${s}x$s is missing"
    elif ! file -b "$icon" | grep -q "^PNG image data, $s x $s,"; then
      fail "icon $id ${s}x$s is not a $s x $s PNG: $(file -b "$icon")"
    fi
  done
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
  # %f: a file of shared content opened from the file manager.
  [ "$(desktop_key "$entry" Exec)" = "edusoft %f" ] ||
    fail "entry Exec is '$(desktop_key "$entry" Exec)', not 'edusoft %f'"
  [[ ";$(desktop_key "$entry" MimeType)" == *";application/x-edusoft-content;"* ]] ||
    fail "entry MimeType lacks application/x-edusoft-content: $(desktop_key "$entry" MimeType)"
  [ "$(desktop_key "$entry" Icon)" = "$app_id" ] || fail "entry Icon is not $app_id"
  # A working folder with content would come before the folder the teacher
  # saved in the editor.
  [ -z "$(desktop_key "$entry" Path)" ] ||
    fail "entry Path is '$(desktop_key "$entry" Path)': the installed content must not be the working folder"
  categories=";$(desktop_key "$entry" Categories)"
  for c in Education Game KidsGame; do
    [[ $categories == *";$c;"* ]] || fail "entry Categories lack $c: $categories"
  done
fi

# The content editor's entry: its own name in Slovak with an English one, its
# own icon and window class, and no content folder to start in.
if [ ! -f "$editor_entry" ]; then
  fail "share/applications/$editor_id.desktop is missing"
else
  validate_entry "$editor_entry"
  [ "$(desktop_key "$editor_entry" Name)" = "Úpravy obsahu – Edukačný softvér" ] ||
    fail "editor entry Name is '$(desktop_key "$editor_entry" Name)'"
  [ -n "$(desktop_key "$editor_entry" 'Name[en]')" ] || fail "editor entry has no English Name"
  # %f: a file of shared content opened from the file manager is imported.
  [ "$(desktop_key "$editor_entry" Exec)" = "edusoft-editor %f" ] ||
    fail "editor entry Exec is '$(desktop_key "$editor_entry" Exec)', not 'edusoft-editor %f'"
  [[ ";$(desktop_key "$editor_entry" MimeType)" == *";application/x-edusoft-content;"* ]] ||
    fail "editor entry MimeType lacks application/x-edusoft-content: $(desktop_key "$editor_entry" MimeType)"
  [ "$(desktop_key "$editor_entry" Icon)" = "$editor_id" ] || fail "editor entry Icon is not $editor_id"
  [ -z "$(desktop_key "$editor_entry" Path)" ] || fail "editor entry has a Path: the editor finds its folder itself"
  [[ ";$(desktop_key "$editor_entry" Categories)" == *";Education;"* ]] ||
    fail "editor entry Categories lack Education: $(desktop_key "$editor_entry" Categories)"
fi

# The type of a shared content file: by its extension, and by its magic (a
# zip whose first entry is the description, as an export writes it) when its
# name has no extension; a ".zip" stays a zip, as the name says (edusoft
# plays it all the same when named), and so does any other zip. The database is built in the prefix,
# as shared-mime-info's trigger builds it on a system.
mime=$prefix/share/mime
if [ ! -f "$mime/packages/$app_id.xml" ]; then
  fail "share/mime/packages/$app_id.xml is missing"
elif ! update-mime-database "$mime" >"$tmp/mime.log" 2>&1; then
  fail "update-mime-database rejects the type: $(cat "$tmp/mime.log")"
else
  mkdir -p "$tmp/zip"
  "$export_tool" "$source/data" "$tmp/zip/obsah.edusoft" "Ukážka" || fail "zabal-obsah failed"
  cp "$tmp/zip/obsah.edusoft" "$tmp/zip/obsah-bez-pripony"
  (cd "$source/data" && python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1], "w").write("hra.txt")' "$tmp/zip/iny.zip")
  content_type() {
    XDG_DATA_DIRS=$prefix/share:/usr/share XDG_DATA_HOME=$tmp/no-home gio info -a standard::content-type "$1" 2>&1 |
      sed -n 's/^ *standard::content-type: //p'
  }
  for f in obsah.edusoft obsah-bez-pripony iny.zip; do
    want=application/x-edusoft-content
    [ "$f" = iny.zip ] && want=application/zip
    got=$(content_type "$tmp/zip/$f")
    [ "$got" = "$want" ] || fail "$f is taken for '$got', not $want"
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
  grep -q "<launchable type=\"desktop-id\">$editor_id.desktop</launchable>" "$metainfo" ||
    fail "metainfo does not launch $editor_id.desktop"
  grep -q "<binary>edusoft-editor</binary>" "$metainfo" || fail "metainfo does not provide edusoft-editor"
fi

# Start the program the way the menu does (Exec looked up on PATH)
# in an X server of its own and look at its window as a task bar does: its
# class (WM_CLASS) must be the entry's StartupWMClass, so that the window is
# grouped with its launcher, and it must carry the program's icon in the
# sizes a window manager draws it at, no more. A program that cannot load
# its libraries dies before it has a window.
start_x() {
  # -displayfd picks a free display and writes its number once it takes clients;
  # -noreset, or the server resets when a client leaves and refuses the next meanwhile.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$tmp/display" 2>"$tmp/xvfb.log" &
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

# run_from_menu ENTRY: the program started as the menu starts it (in the
# entry's Path if it had one, else a home folder of its own), with a home
# folder of its own so that no setting of the user's is read or written.
run_from_menu() {
  local entry=$1 log folder
  log=$tmp/run-$(basename "$1").log
  mkdir -p "$tmp/home-menu"
  folder=$(desktop_key "$entry" Path)
  [ -n "$folder" ] || folder=$tmp/home-menu
  (cd "$folder" &&
     exec env -u QT_QPA_PLATFORM -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$tmp/home-menu" DISPLAY="$display" \
       PATH="$prefix/bin:$PATH" sh -c "exec $(desktop_key "$entry" Exec | sed 's/ %[fFuU]//')") >"$log" 2>&1 &
  local program=$!
  pids+=("$program")
  local window
  window=$(first_window "$program" "$log")
  if [ -z "$window" ]; then
    fail "$(basename "$entry"): the installed program showed no window (it ended or took over a minute)"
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

  kill -0 "$program" 2>/dev/null || fail "$(basename "$entry"): the installed program ended by itself"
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

# A shared content file opened as the file manager opens it (Exec with the
# file for %f): the main window comes first, no error box.
run_shared_file() {
  [ -f "$tmp/zip/obsah.edusoft" ] || return
  (cd "$tmp/home" && exec env -u QT_QPA_PLATFORM DISPLAY="$display" TMPDIR="$tmp/home" \
     "$prefix/bin/edusoft" "$tmp/zip/obsah.edusoft") >"$tmp/run3.log" 2>&1 &
  local program=$!
  pids+=("$program")
  local window size
  window=$(first_window "$program" "$tmp/run3.log")
  if [ -z "$window" ]; then
    fail "the installed program showed no window for a shared content file"
    return
  fi
  size=$(DISPLAY=$display xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=' | tr '\n' ' ')
  echo "first window for a shared content file: $size"
  [ "$size" = "WIDTH=990 HEIGHT=605 " ] ||
    fail "with a shared content file the program's first window is $size, not the main window"
  kill "$program"
  wait "$program" 2>/dev/null
  leftover=$(find "$tmp/home" -mindepth 1 -name 'edusoft-*')
  [ -z "$leftover" ] || fail "the program left its unpacked content behind: $leftover"
}

if [ -x "$prefix/bin/edusoft" ] && [ -d "$content" ] && [ -f "$entry" ] && start_x; then
  run_from_menu "$entry"
  run_from_elsewhere
  run_shared_file
  [ -f "$editor_entry" ] && run_from_menu "$editor_entry"
fi

# A staged install (as a package build does it): the files go under DESTDIR.
if DESTDIR=$tmp/stage cmake --install "$build" --prefix /opt/edusoft >"$tmp/stage.log" 2>&1; then
  for staged in "$app_id" "$editor_id"; do
    [ -f "$tmp/stage/opt/edusoft/share/applications/$staged.desktop" ] ||
      fail "staged install has no menu entry $staged under DESTDIR"
  done
else
  cat "$tmp/stage.log" >&2
  fail "DESTDIR install failed"
fi

finish
