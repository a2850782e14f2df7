#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Tests the Windows build under Wine, in an X server of its own (Xvfb) and a
# Wine prefix of its own that is made fresh for every run:
#  - the model tests cross-built as .exe files, run by CTest with the
#    offscreen platform plugin;
#  - the .exe files: one file each, needing only Windows' own DLLs, with the
#    icon and the version information in them;
#  - edusoft-check.exe on the example content, in a console too, and on
#    broken folders (a file saved by Notepad with CRLF works, one with a
#    byte-order mark or in Windows-1250 is refused with a message that says
#    how to save it);
#  - edusoft.exe from the unzipped zip, driven with the X mouse: the window,
#    game 1 with a card dragged onto a picture and "Potvrď", game 2; a folder
#    without logo.png; a wrong command line told in a box; a content folder
#    whose path holds Slovak letters;
#  - edusoft-editor.exe on that folder: its window with the devices drawn as
#    their cards, photographed, closed with Ctrl+Q;
#  - a shared content file exported on Linux, played by edusoft.exe FILE and
#    imported by edusoft-editor.exe FILE into a new folder it then opens;
#  - the installer run silently, its shortcuts (the games' and the content
#    editor's), files and registry entries (the .edusoft file type among
#    them), the installed program started from
#    the Start-menu shortcut, and the uninstaller, which leaves nothing behind.
# Builds the packages with packaging/make-windows.sh first. Screenshots and
# logs go to build-win/test/. Not part of ./test.sh: the first Qt build alone
# takes about an hour.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

scripts/install-deps.sh windows-test
packaging/make-windows.sh
version=$(cat build-win/edusoft-version.txt)
qt=$(packaging/windows/build-qt.sh | tail -n 1)
libzip=$(packaging/windows/build-libzip.sh | tail -n 1)
out=$root/build-win/test
rm -rf "$out"
mkdir -p "$out"

failures=0
pass() { echo "ok   - $*"; }
fail() {
  echo "FAIL - $*"
  failures=$((failures + 1))
}
# check "what" command...: passes when the command succeeds.
check() {
  local what=$1
  shift
  if "$@"; then pass "$what"; else fail "$what"; fi
}

# ---- Wine in an X server of its own ----------------------------------------

work=$(mktemp -d /tmp/edusoft-wine.XXXXXX)
xvfb_pid=
programs=()
cleanup() {
  local pid
  for pid in "${programs[@]}"; do kill "$pid" 2>/dev/null || true; done
  WINEPREFIX=$work/prefix wineserver -k 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Displays from :200 on, clear of the ones the end-to-end tests take.
for n in $(seq 200 299); do
  [ -e "/tmp/.X$n-lock" ] && continue
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$out/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -S "/tmp/.X11-unix/X$n" ] && break
    sleep 0.1
  done
  if [ -S "/tmp/.X11-unix/X$n" ] && kill -0 "$xvfb_pid" 2>/dev/null; then
    export DISPLAY=:$n
    break
  fi
  kill "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=
done
[ -n "$xvfb_pid" ] || { echo "no free X display from :200 to :299" >&2; exit 1; }

export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all
# No downloads of Wine's Mono and Gecko: nothing here needs them. No menu
# entries, icons and desktop files made from the installer's shortcuts in
# this machine's home (winemenubuilder): the shortcuts are read as .lnk files.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
echo "Making a fresh Wine prefix in $WINEPREFIX"
wine wineboot --init >>"$out/wine.log" 2>&1
wineserver -w
drive_c=$WINEPREFIX/drive_c
# Wine links the user's documents, downloads, desktop … to this machine's
# home folder: what the programs save there would land outside the prefix.
for link in "$drive_c"/users/*/*; do
  [ -L "$link" ] || continue
  rm "$link"
  mkdir "$link"
done

# ended WHAT PID: after a program was asked to close, waits for it to end (at
# most 20 s) and checks that it ended with status 0; fails when it ran on.
ended() {
  local what=$1 pid=$2 status=0 end=$((SECONDS + 20))
  while kill -0 "$pid" 2>/dev/null && [ $SECONDS -lt $end ]; do sleep 0.2; done
  if kill -0 "$pid" 2>/dev/null; then
    fail "$what"
    kill "$pid" 2>/dev/null || true
    return 1
  fi
  wait "$pid" || status=$?
  check "$what, with status 0 (got $status)" test "$status" = 0
}

# ---- the model tests as .exe files -----------------------------------------

tests=$root/build-win-tests
"$qt/bin/qt-cmake" -S . -B "$tests" -G Ninja -DCMAKE_BUILD_TYPE=Release --no-warn-unused-cli \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/packaging/windows/mingw-toolchain.cmake" \
  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON -DCMAKE_CROSSCOMPILING_EMULATOR=wine \
  -Dlibzip_DIR="$libzip/lib/cmake/libzip" >/dev/null
cmake --build "$tests"
# The window's own test is left out: it measures its labels and buttons in
# the fonts of the Linux build (Liberation Serif for Times New Roman), and
# Wine has none of them under those names; the program's window is tested
# below in Wine's own rendering instead.
if (cd "$tests" && ctest --output-on-failure --timeout 900 -E '^tst_unit1$' >"$out/ctest.log" 2>&1); then
  pass "the model tests pass under Wine: $(grep -o '[0-9]*% tests passed.*' "$out/ctest.log" || true)"
else
  fail "the model tests under Wine (build-win/test/ctest.log):"
  grep -E 'Failed|FAIL!|Not Run|Timeout' "$out/ctest.log" | head -n 40 || true
fi

# ---- the .exe files ----------------------------------------------------------

unzip -q "build-win/edusoft-$version-windows.zip" -d "$drive_c"
app=$drive_c/edusoft-$version

# Windows' own DLLs, and the C runtime every Windows has.
own_dlls='^(kernel32|user32|gdi32|gdiplus|advapi32|shell32|ole32|oleaut32|comdlg32|comctl32|imm32|winmm|ws2_32|version|uxtheme|dwmapi|shlwapi|netapi32|userenv|wtsapi32|setupapi|mpr|authz|msvcrt|d3d9|d3d11|d3d12|dxgi|dwrite|d2d1|dcomp|shcore|crypt32|bcrypt|ntdll|api-ms-win-[a-z0-9-]*)\.dll$'
for exe in edusoft edusoft-check edusoft-editor; do
  dlls=$(x86_64-w64-mingw32-objdump -p "$app/$exe.exe" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z' | sort -u)
  others=$(grep -Ev "$own_dlls" <<<"$dlls" || true)
  check "$exe.exe needs only Windows' own DLLs ($(tr '\n' ' ' <<<"$dlls"))" test -z "$others"
  resources=$(wrestool -l "$app/$exe.exe")
  check "$exe.exe holds its icon" grep -q 'type=14' <<<"$resources"
  # The strings of the version information are UTF-16 between binary fields.
  version_text=$(wrestool -x --raw --type=16 "$app/$exe.exe" | iconv -c -f UTF-16LE -t UTF-8 | tr '\000-\037' ' ' | tr -s ' ')
  check "$exe.exe says its version $version" grep -q "FileVersion $version .*ProductVersion $version" <<<"$version_text"
  check "$exe.exe says it is Edukačný softvér" grep -q 'ProductName Edukačný softvér' <<<"$version_text"
done
for exe in edusoft edusoft-check edusoft-editor; do
  size=$(stat -c %s "$app/$exe.exe")
  echo "     $exe.exe: $size bytes ($((size / 1024 / 1024)) MB)"
done
# libzip is linked into the programs, its licence beside them.
check "libzip's licence is beside the programs" cmp -s "$libzip/share/doc/libzip/LICENSE" "$app/LICENSES/libzip-BSD-3-Clause.txt"

# ---- edusoft-check.exe -------------------------------------------------------

# run_check FOLDER-AS-WINDOWS-SEES-IT WORKING-FOLDER: output to $check_out, status to $check_status
run_check() {
  check_status=0
  check_out=$(cd "$2" && wine "$app/edusoft-check.exe" "$1" 2>&1 | tr -d '\r') || check_status=$?
}

# listed_under FILE PATTERN: the checker lists a line matching PATTERN among
# the faults of FILE (a heading "FILE:", its faults indented below it).
listed_under() {
  awk -v heading="$1:" '$0 == heading { inside = 1; next } /^[^ ]/ { inside = 0 } inside' <<<"$check_out" |
    grep -q "$2"
}

run_check . "$app"
check "edusoft-check.exe: the example content has no errors" test "$check_status" = 0
check "edusoft-check.exe: both games start on the example content" \
  grep -q '^no errors, .*game 1 starts, game 2 starts\.$' <<<"$check_out"

# In a command prompt the Slovak letters come out whole, whatever the
# console's code page; `script` gives Wine a terminal to make a console of.
console_out=$(cd "$app" && LANG=sk_SK.UTF-8 LC_CTYPE=C.UTF-8 script -qec "wine '$app/edusoft-check.exe'" /dev/null |
  sed 's/\x1b\[[?0-9;]*[a-zA-Z]//g' | tr -d '\r') || true
check "edusoft-check.exe: in a console the Slovak letters come out whole" \
  grep -q 'žiadna.*spustí\.$' <<<"$console_out"

# Notepad's files: CRLF line ends work; a byte-order mark and Windows-1250
# are refused, each with what to do about it.
notepad=$drive_c/notepad
cp -r "$app" "$notepad"
for f in hra.txt hra1.txt hra2.txt hra3.txt popisy.txt; do sed -i 's/$/\r/' "$notepad/$f"; done
run_check 'C:\notepad' "$drive_c"
check "edusoft-check.exe: files with CRLF line ends are read (status $check_status)" test "$check_status" = 0
echo "$check_out" >"$out/check-crlf.txt"

broken=$drive_c/pokazeny
cp -r "$notepad" "$broken"
printf '\xEF\xBB\xBF' | cat - "$notepad/hra.txt" >"$broken/hra.txt"
iconv -f UTF-8 -t WINDOWS-1250 "$notepad/hra2.txt" >"$broken/hra2.txt"
rm "$broken/pc.png"
run_check 'C:\pokazeny' "$drive_c"
echo "$check_out" >"$out/check-broken.txt"
check "edusoft-check.exe: a broken folder ends with status 1 (got $check_status)" test "$check_status" = 1
check "edusoft-check.exe: a byte-order mark is named, with how to save the file" \
  listed_under hra.txt '^  error on line 1: .*byte-order mark: save it as UTF-8 without BOM (Invalid input)$'
check "edusoft-check.exe: a Windows-1250 file is refused at its line, with how to save it" \
  listed_under hra2.txt '^  error on line 4: the text is not UTF-8 (save the file in the UTF-8 encoding) (Invalid input)$'
check "edusoft-check.exe: the missing picture is listed" \
  listed_under pc.png '^  error: the picture is not in the content folder'
check "edusoft-check.exe: neither game would start" grep -q 'game 1 would not start, game 2 would not start\.$' <<<"$check_out"

# ---- edusoft.exe, driven with the X mouse -----------------------------------

# Without a window manager Wine puts the client area where the program asks:
# the window at screen (94, 31), its drawing surface at (110, 108).
wx=94
wy=31
sx=110
sy=108

shot() { import -window root -depth 8 "$out/$1.png"; }
pixel() { convert "$out/$1.png" -format "%[hex:p{$2,$3}]" info:; }
# The pixels of a screenshot's rectangle that are not `colour`.
not_colour() { # shot x y w h colour
  convert "$out/$1.png" -crop "$4x$5+$2+$3" +repage -fill black -opaque "#$6" -fill white +opaque black \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}
# The pixels of a picture drawn at (x, y) that differ on a screenshot, from
# the picture's row `from` down.
differs_from() { # shot x y picture [from]
  local from=${5:-0} size
  convert "$4" -crop "+0+$from" +repage "$work/picture.png"
  size=$(identify -format '%wx%h' "$work/picture.png")
  convert "$out/$1.png" -crop "$size+$2+$(($3 + from))" +repage "$work/crop.png"
  compare -metric AE -fuzz 2% "$work/crop.png" "$work/picture.png" null: 2>&1 || true
}
# A mark drawn over what a screenshot showed at (x, y) before.
mark_differs() { # shot-after shot-before x y mark
  local size
  size=$(identify -format '%wx%h' "$5")
  convert "$out/$2.png" -crop "$size+$3+$4" +repage "$5" -composite "$work/expected.png"
  differs_from "$1" "$3" "$4" "$work/expected.png"
}
# wait_for SHOT CONDITION...: screenshots until the condition holds (at most
# 30 s); the last one stays as build-win/test/SHOT.png.
wait_for() {
  local name=$1
  shift
  local end=$((SECONDS + 30))
  while :; do
    shot "$name"
    "$@" && return 0
    [ $SECONDS -lt $end ] || return 1
    sleep 0.3
  done
}

# The program's windows on the screen: "id x y w h" per line.
windows() {
  local id
  for id in $(xdotool search --onlyvisible --name 'Edukačný softvér' 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    echo "$id $X $Y $WIDTH $HEIGHT"
  done
}
main_window() { windows | awk '$4 == 990 && $5 == 605'; }
wait_window() { # wait_window COMMAND: until it prints something, at most 30 s
  local end=$((SECONDS + 30)) found
  while :; do
    found=$("$@")
    [ -n "$found" ] && { echo "$found"; return 0; }
    [ $SECONDS -lt $end ] || return 1
    sleep 0.05
  done
}

# start FOLDER: edusoft.exe started in FOLDER, as a shortcut or Explorer does.
start() {
  (cd "$1" && exec wine "$app/edusoft.exe" >>"$out/wine.log" 2>&1) &
  program=$!
  programs+=("$program")
  xdotool mousemove 1270 1010
}
stop() {
  kill "$program" 2>/dev/null || true
  wait "$program" 2>/dev/null || true
  local end=$((SECONDS + 10))
  while [ -n "$(windows)" ] && [ $SECONDS -lt $end ]; do sleep 0.2; done
}

click() { xdotool mousemove "$1" "$2" click 1; }
# Press, a few moves on the way, release where the last move ended.
drag() { # x1 y1 x2 y2 (screen)
  local args=(mousemove "$1" "$2" mousedown 1) k
  for k in 1 2 3 4; do
    args+=(sleep 0.05 mousemove $(($1 + ($3 - $1) * k / 4)) $(($2 + ($4 - $2) * k / 4)))
  done
  xdotool "${args[@]}" sleep 0.05 mouseup 1
}

# The heading lies in front of the surface, and with a font taller than Times
# New Roman its lowest letters reach into the surface's top rows.
logo_shown() { [ "$(differs_from "$1" $sx $sy "$app/logo.png" 12)" -le 20 ]; }
game1_started() { [ "$(pixel "$1" $((sx + 11)) $((sy + 51)))" = 00FFFF ]; }
pc_shown() { [ "$(differs_from "$1" $sx $sy "$app/pc.png" 12)" -le 20 ]; }

# -- the example content from the zip, as a double-click starts it --
t0=$(date +%s%N)
start "$app"
if window=$(wait_window main_window); then
  t1=$(date +%s%N)
  read -r id x y w h <<<"$window"
  pass "the window appears $(( (t1 - t0) / 1000000 )) ms after the start"
  check "the window's client area is 990 × 605 at (94, 31) (got $w × $h at ($x, $y))" \
    test "$x $y $w $h" = "94 31 990 605"
  check "the window's caption is \"Edukačný softvér\"" test "$(xdotool getwindowname "$id")" = "Edukačný softvér"
  if wait_for start logo_shown start; then
    t2=$(date +%s%N)
    pass "the logo fills the drawing surface $(( (t2 - t0) / 1000000 )) ms after the start"
  else
    fail "the logo on the drawing surface (build-win/test/start.png)"
  fi
  check "the window is sky blue around the surface" \
    test "$(pixel start $((wx + 1)) $((wy + 1))) $(pixel start $((wx + 988)) $((wy + 603)))" = "A6CAF0 A6CAF0"
  check "\"Potvrď\" is hidden at the start" test "$(not_colour start $((wx + 824)) $((wy + 352)) 160 56 A6CAF0)" = 0

  click $((wx + 904)) $((wy + 128))
  check "game 1 starts with its name cards" wait_for hra1 game1_started hra1
  # Each name card of the row, then the first kind card, onto the pictures.
  for i in 0 1 2 3 4; do
    drag $((sx + 20 + 158 * i)) $((sy + 60)) $((sx + 60 + 138 * i)) $((sy + 130))
    name_under() { [ "$(pixel "$1" $((sx + 51 + 138 * i)) $((sy + 249)))" = 00FFFF ]; }
    check "name card $((i + 1)) dragged onto picture $((i + 1)) snaps under it" wait_for "hra1-nazov$i" name_under "hra1-nazov$i"
    drag $((sx + 170)) $((sy + 420)) $((sx + 60 + 138 * i)) $((sy + 140))
    kind_under() { [ "$(pixel "$1" $((sx + 51 + 138 * i)) $((sy + 299)))" = FFFF00 ]; }
    check "a kind card dragged onto picture $((i + 1)) snaps under its name" wait_for "hra1-druh$i" kind_under "hra1-druh$i"
  done
  cp "$out/hra1-druh4.png" "$out/hra1-pred-potvrd.png"
  click $((wx + 904)) $((wy + 380))
  marked() {
    local i ok bad
    for i in 0 1 2 3 4; do
      for y in 248 298; do
        ok=$(mark_differs "$1" hra1-pred-potvrd $((sx + 100 + 138 * i)) $((sy + y)) "$app/ok.png")
        bad=$(mark_differs "$1" hra1-pred-potvrd $((sx + 100 + 138 * i)) $((sy + y)) "$app/zle.png")
        [ "$ok" -le 10 ] || [ "$bad" -le 10 ] || return 1
      done
    done
  }
  check "\"Potvrď\" marks each of the ten cards with ok.png or zle.png" wait_for hra1-potvrd marked hra1-potvrd

  click $((wx + 904)) $((wy + 184))
  check "game 2 starts with the computer's picture" wait_for hra2 pc_shown hra2
  question() { [ "$(not_colour "$1" $((wx + 456)) $((wy + 416)) 340 24 FF0000)" -lt $((340 * 24 - 30)) ]; }
  check "game 2 shows its question in red" question hra2
  check "game 2 shows the edit boxes" test "$(not_colour hra2 $((wx + 480)) $((wy + 168)) 80 23 FFFFFF)" -gt 50
  peak_kb=$(awk '/^VmHWM/ {print $2}' "/proc/$program/status" 2>/dev/null || echo 0)
  echo "     peak memory of edusoft.exe after both games: $peak_kb kB"
  stop
else
  fail "the main window did not appear"
  stop
fi

# -- a folder without logo.png: the error box first, OK opens the window --
nologo=$drive_c/bez-loga
cp -r "$app" "$nologo"
rm "$nologo/logo.png"
start "$nologo"
error_box() { windows | awk '!($4 == 990 && $5 == 605)'; }
if box=$(wait_window error_box); then
  read -r id x y w h <<<"$box"
  pass "without logo.png an error box comes first ($w × $h)"
  check "the error box comes before the main window" test -z "$(main_window)"
  has_text() { [ "$(not_colour "$1" "$x" "$y" "$w" "$h" 000000)" -lt $((w * h - 50)) ]; }
  check "the error box has its text" wait_for bez-loga-chyba has_text bez-loga-chyba
  xdotool windowfocus --sync "$id" key Return 2>/dev/null || xdotool key Return
  if window=$(wait_window main_window); then
    read -r id x y w h <<<"$window"
    check "after OK the window opens at (94, 31)" test "$x $y" = "94 31"
    white_surface() { [ "$(not_colour "$1" $sx $((sy + 12)) 800 488 FFFFFF)" = 0 ]; }
    check "after OK the drawing surface is white" wait_for bez-loga-ok white_surface bez-loga-ok
  else
    fail "OK in the error box opens the window"
  fi
else
  fail "without logo.png the error box appears"
fi
stop

# -- a shortcut's target with a folder whose name has a space, left unquoted:
# two folders, which the program, having no console, tells in a box --
(cd "$app" && exec wine "$app/edusoft.exe" 'C:\Obsah' '5.A' >>"$out/wine.log" 2>&1) &
program=$!
programs+=("$program")
command_box() { xdotool search --onlyvisible --name '^edusoft$' 2>/dev/null; }
if id=$(wait_window command_box); then
  shot dva-priecinky
  pass "two folders on the command line are told in a box"
  xdotool windowfocus --sync "$id" key Return 2>/dev/null || xdotool key Return
  status=0
  wait "$program" || status=$?
  check "after OK in that box the program ends with status 1 (got $status)" test "$status" = 1
else
  fail "two folders on the command line are told in a box"
  stop
fi

# -- a teacher's content folder whose path holds Slovak letters, edited in Notepad --
teacher=$drive_c/users/Učiteľ/Dokumenty/Obsah
mkdir -p "$(dirname "$teacher")"
cp -r "$notepad" "$teacher"
start "$teacher"
if wait_window main_window >/dev/null; then
  check "in C:\\users\\Učiteľ\\Dokumenty\\Obsah the logo shows" wait_for ucitel-start logo_shown ucitel-start
  click $((wx + 904)) $((wy + 128))
  check "there game 1 starts" wait_for ucitel-hra1 game1_started ucitel-hra1
  click $((wx + 904)) $((wy + 184))
  check "there game 2 starts" wait_for ucitel-hra2 pc_shown ucitel-hra2
else
  fail "the window in a folder with Slovak letters"
fi
stop
run_check 'C:\users\Učiteľ\Dokumenty\Obsah' "$drive_c"
check "edusoft-check.exe reads the folder named with Slovak letters (status $check_status)" test "$check_status" = 0

# ---- edusoft-editor.exe --------------------------------------------------------

# The editor on the teacher's folder: its window, named after the folder,
# with the devices of game 1 drawn as their cyan cards.
editor_window() { xdotool search --onlyvisible --name '^Obsah' 2>/dev/null | head -n 1; }
cyan_pixels() { convert "$out/$1.png" -fill black +opaque '#00FFFF' -fill white -opaque '#00FFFF' -format '%[fx:int(mean*w*h+0.5)]' info:; }
cards_shown() { [ "$(cyan_pixels "$1")" -gt 20000 ]; }
(cd "$drive_c" && exec wine "$app/edusoft-editor.exe" 'C:\users\Učiteľ\Dokumenty\Obsah' >>"$out/wine.log" 2>&1) &
editor=$!
programs+=("$editor")
t0=$(date +%s%N)
if id=$(wait_window editor_window); then
  t1=$(date +%s%N)
  pass "the editor's window appears $(( (t1 - t0) / 1000000 )) ms after the start: $(xdotool getwindowname "$id")"
  check "the editor shows the devices as their cyan cards (build-win/test/editor.png)" wait_for editor cards_shown editor
  xdotool windowfocus --sync "$id" key ctrl+q 2>/dev/null || xdotool key ctrl+q
  ended "Ctrl+Q closes the editor" "$editor" || true
else
  fail "the editor's window did not appear"
  kill "$editor" 2>/dev/null || true
fi
wineserver -w
# -- a shared content file, exported on Linux, played as a double-click would --
linux_tool=$root/build-win/linux-export
cmake -S . -B "$linux_tool" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >/dev/null
cmake --build "$linux_tool" --target zabal-obsah >/dev/null
shared=$drive_c/users/Učiteľ/Downloads
mkdir -p "$shared"
check "a shared content file is exported on Linux" \
  "$linux_tool/tests/zabal-obsah" "$root/data" "$shared/Počítač 5.A.edusoft" "Počítač a jeho časti" "Učiteľka"
(cd "$drive_c" && exec wine "$app/edusoft.exe" 'C:\users\Učiteľ\Downloads\Počítač 5.A.edusoft' \
  >>"$out/wine.log" 2>&1) &
program=$!
programs+=("$program")
# The file is played from a folder of its own in Windows' temporary folder,
# which goes when the program ends as a window's close button ends it.
unpacked() { find "$drive_c/users" -path '*/Temp/edusoft-*' -prune -type d 2>/dev/null; }
if id=$(wait_window main_window); then
  id=${id%% *}
  check "edusoft.exe FILE shows the shared content's logo" wait_for zdielany-start logo_shown zdielany-start
  click $((wx + 904)) $((wy + 184))
  check "there game 2 starts with the shared computer" wait_for zdielany-hra2 pc_shown zdielany-hra2
  folders=$(unpacked)
  check "it plays from one folder in the temporary folder ($(basename "${folders:-none}"))" \
    test "$(wc -l <<<"$folders")" = 1 -a -f "$folders/hra.txt" -a -f "$folders/pc.png"
  xdotool windowfocus --sync "$id" key alt+F4 2>/dev/null || xdotool key alt+F4
  if ended "closing the window ends edusoft.exe FILE" "$program"; then
    check "and its temporary folder is gone" test -z "$(unpacked)"
  fi
else
  fail "edusoft.exe FILE opens its window"
fi
stop
wineserver -w
check "the shared file is left as it was" test -f "$shared/Počítač 5.A.edusoft"

# -- the same file imported in the editor, as a double-click opens it there --
# The import dialog tells what the file holds; Enter takes the new folder it
# offers in the documents, and the editor opens it.
import_dialog() { xdotool search --onlyvisible --name '^Import' 2>/dev/null | head -n 1; }
imported_window() { xdotool search --onlyvisible --name 'jeho' 2>/dev/null | head -n 1; }
(cd "$drive_c" && exec wine "$app/edusoft-editor.exe" 'C:\users\Učiteľ\Downloads\Počítač 5.A.edusoft' \
  >>"$out/wine.log" 2>&1) &
editor=$!
programs+=("$editor")
if id=$(wait_window import_dialog); then
  pass "edusoft-editor.exe FILE shows the import dialog: $(xdotool getwindowname "$id")"
  shot editor-import
  xdotool windowfocus --sync "$id" key Return 2>/dev/null || xdotool key Return
  if id=$(wait_window imported_window); then
    pass "Enter imports it and the editor opens the new folder: $(xdotool getwindowname "$id")"
    check "the editor shows the imported devices as their cyan cards (build-win/test/editor-imported.png)" \
      wait_for editor-imported cards_shown editor-imported
    imported=$(find "$drive_c/users" -path '*/Edukačný softvér/Počítač a jeho časti' -type d 2>/dev/null | head -n 1)
    check "the folder is made in the documents (${imported#"$drive_c"/})" test -n "$imported"
    same=true
    for f in hra.txt hra1.txt hra2.txt hra3.txt pc.png logo.png 1.png; do
      cmp -s "$root/data/$f" "$imported/$f" || { same=false; echo "  differs: $f"; }
    done
    check "its files are the exported ones, byte for byte" $same
    xdotool windowfocus --sync "$id" key ctrl+q 2>/dev/null || xdotool key ctrl+q
  else
    fail "the editor opens the imported folder"
  fi
  ended "Ctrl+Q closes the editor after the import" "$editor" || true
else
  fail "edusoft-editor.exe FILE shows the import dialog"
  kill "$editor" 2>/dev/null || true
fi
wineserver -w

# ---- the installer and the uninstaller ---------------------------------------

find "$drive_c" "$WINEPREFIX"/*.reg -path "$drive_c/users/*/Temp" -prune -o -print | sort >"$work/before.txt"
installer_status=0
wine "build-win/edusoft-$version-setup.exe" /S >>"$out/wine.log" 2>&1 || installer_status=$?
wineserver -w
check "the silent installer ends with status 0 (got $installer_status)" test "$installer_status" = 0
installed="$drive_c/Program Files/Edukačný softvér"
for f in edusoft.exe edusoft-check.exe edusoft-editor.exe uninstall.exe obsah/hra.txt obsah/logo.png obsah/README.md \
  LICENSES/GPL-3.0-or-later.txt LICENSES/libzip-BSD-3-Clause.txt; do
  check "installed: $f" test -f "$installed/$f"
done
check "the installed content is the example content" diff -r "$root/data" "$installed/obsah"

start_menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Edukačný softvér.lnk"
desktop="$drive_c/users/Public/Desktop/Edukačný softvér.lnk"
check "the Start-menu shortcut „Edukačný softvér“ is there" test -f "$start_menu"
check "the desktop shortcut is there" test -f "$desktop"
if [ -f "$start_menu" ]; then
  lnkinfo "$start_menu" >"$out/shortcut.txt" 2>&1 || true
  # Wine keeps the target's path only in the ANSI code page, where č is c.
  check "the shortcut starts the installed edusoft.exe" \
    grep -Eq 'Local path\s*: C:\\Program Files\\Eduka[^\\]* softvér\\edusoft.exe$' "$out/shortcut.txt"
  # Not the content: a working folder with content would come before the
  # folder a teacher saved in the content editor.
  check "the shortcut's working folder is the installation folder" \
    grep -Eq 'Working directory\s*: C:\\Program Files\\Edukačný softvér$' "$out/shortcut.txt"
  check "the shortcut has the program's icon" \
    grep -Eq 'Icon location\s*: C:\\Program Files\\Edukačný softvér\\edusoft.exe$' "$out/shortcut.txt"
fi
editor_menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Úpravy obsahu – Edukačný softvér.lnk"
check "the Start-menu shortcut „Úpravy obsahu – Edukačný softvér“ is there" test -f "$editor_menu"
if [ -f "$editor_menu" ]; then
  lnkinfo "$editor_menu" >"$out/shortcut-editor.txt" 2>&1 || true
  check "that shortcut starts the installed edusoft-editor.exe" \
    grep -Eq 'Local path\s*: C:\\Program Files\\Eduka[^\\]* softvér\\edusoft-editor.exe$' "$out/shortcut-editor.txt"
  check "that shortcut has the editor's icon" \
    grep -Eq 'Icon location\s*: C:\\Program Files\\Edukačný softvér\\edusoft-editor.exe$' "$out/shortcut-editor.txt"
fi
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Edusoft'
# reg export writes UTF-16; reg query would print in the console's code page.
wine reg export "$key" "$work/key.reg" /y >>"$out/wine.log" 2>&1 || true
iconv -f UTF-16 -t UTF-8 "$work/key.reg" 2>/dev/null | tr -d '\r' >"$out/registry.txt" || true
check "the uninstaller is in the list of installed programs" grep -qx '"DisplayName"="Edukačný softvér"' "$out/registry.txt"
check "the list shows version $version" grep -qx "\"DisplayVersion\"=\"$version\"" "$out/registry.txt"
check "the list shows the program's icon" \
  grep -Fqx '"DisplayIcon"="C:\\Program Files\\Edukačný softvér\\edusoft.exe,0"' "$out/registry.txt"
check "the list can remove it silently" \
  grep -Fqx '"QuietUninstallString"="\"C:\\Program Files\\Edukačný softvér\\uninstall.exe\" /S"' "$out/registry.txt"

# The file type of shared content: ours, with the program's icon, opening in
# the editor when it is installed (else in the game), "Hrať" in the game.
classes='HKLM\Software\Classes'
wine reg export "$classes\.edusoft" "$work/ext.reg" /y >>"$out/wine.log" 2>&1 || true
wine reg export "$classes\Edusoft.Obsah" "$work/progid.reg" /y >>"$out/wine.log" 2>&1 || true
iconv -f UTF-16 -t UTF-8 "$work/ext.reg" "$work/progid.reg" 2>/dev/null | tr -d '\r' >"$out/file-type.txt" || true
check ".edusoft is the type Edusoft.Obsah" grep -qx '@="Edusoft.Obsah"' "$out/file-type.txt"
check "the type has the program's icon" \
  grep -Fqx '@="C:\\Program Files\\Edukačný softvér\\edusoft.exe,0"' "$out/file-type.txt"
opener=edusoft.exe
[ -f "$installed/edusoft-editor.exe" ] && opener=edusoft-editor.exe
check "a double-click opens it in $opener" \
  grep -Fqx "@=\"\\\"C:\\\\Program Files\\\\Edukačný softvér\\\\$opener\\\" \\\"%1\\\"\"" "$out/file-type.txt"

# The installed program, started as its shortcut starts it (Wine's start.exe
# does not come back from opening a shortcut here): it finds its content in
# obsah\.
app="$installed" start "$installed"
if wait_window main_window >/dev/null; then
  app="$installed/obsah" check "the installed program shows the installed content" wait_for instalovany logo_shown instalovany
else
  fail "the installed program starts"
fi
stop
wineserver -w

uninstall_status=0
wine "$installed/uninstall.exe" /S >>"$out/wine.log" 2>&1 || uninstall_status=$?
# The uninstaller runs from a copy of itself in the temporary folder.
wineserver -w
check "the uninstaller ends with status 0 (got $uninstall_status)" test "$uninstall_status" = 0
find "$drive_c" "$WINEPREFIX"/*.reg -path "$drive_c/users/*/Temp" -prune -o -print | sort >"$work/after.txt"
left=$(comm -13 "$work/before.txt" "$work/after.txt")
check "the uninstaller leaves no file or folder behind${left:+: $left}" test -z "$left"
check "the uninstaller removes its registry entry" bash -c "! wine reg query '$key' >/dev/null 2>&1"
check "the uninstaller removes the file type" bash -c "! wine reg query '$classes\\.edusoft' >/dev/null 2>&1"
check "the uninstaller removes its ProgID" bash -c "! wine reg query '$classes\\Edusoft.Obsah' >/dev/null 2>&1"

# An administrator's choices: another folder, no desktop shortcut.
wine "build-win/edusoft-$version-setup.exe" /S /NODESKTOP '/D=C:\Skola\Edusoft' >>"$out/wine.log" 2>&1 || true
wineserver -w
check "/D installs into the folder given" test -f "$drive_c/Skola/Edusoft/obsah/hra.txt"
check "/NODESKTOP leaves out the desktop shortcut" test ! -e "$desktop"
check "the Start-menu shortcut is there all the same" test -f "$start_menu"
check "and the editor's" test -f "$editor_menu"
wine "$drive_c/Skola/Edusoft/uninstall.exe" /S >>"$out/wine.log" 2>&1 || true
wineserver -w
check "the uninstaller removes that folder too" test ! -e "$drive_c/Skola/Edusoft"

echo
if [ "$failures" -gt 0 ]; then
  echo "$failures checks failed; screenshots and logs in build-win/test/"
  exit 1
fi
echo "All checks passed; screenshots and logs in build-win/test/"
