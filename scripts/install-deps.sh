#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages the program needs that are not there yet.
#   install-deps.sh run    to build and start the program
#   install-deps.sh test   also what the tests, the fuzzer and the benchmarks use
#   install-deps.sh package   also what building the Debian package uses
#   install-deps.sh bench  also what the benchmarks use
#   install-deps.sh windows   also what the Windows cross build and its packages use
#   install-deps.sh windows-test   also what testing them under Wine uses
set -euo pipefail

# qt6-l10n-tools: lrelease compiles the translations when building;
# qt6-translations-l10n: Qt's own Slovak words for the buttons of the error box;
# libzip-dev: the zip archives of shared content.
packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev qt6-l10n-tools
          qt6-translations-l10n fonts-liberation fonts-dejavu-core libzip-dev)
if [ "${1:-run}" = package ]; then
  packages+=(dpkg-dev file)
fi
if [ "${1:-run}" = bench ]; then
  packages+=(libbenchmark-dev valgrind xvfb xdotool)
fi
# The Windows build makes its own Qt from Debian's source package (dpkg-dev
# unpacks it) and runs the host's Qt tools; qt6-l10n-tools brings lrelease.
if [ "${1:-run}" = windows ] || [ "${1:-run}" = windows-test ]; then
  packages+=(dpkg-dev xz-utils g++-mingw-w64-x86-64-posix mingw-w64-tools qt6-base-dev-tools
             qt6-l10n-tools icoutils nsis zip)
fi
if [ "${1:-run}" = windows-test ]; then
  packages+=(wine wine64 fonts-wine xvfb xdotool x11-utils imagemagick unzip liblnk-utils)
fi
# The end-to-end tests hear the games through a real screen reader: Orca
# speaking Slovak with espeak-ng through speech-dispatcher (its espeak-ng
# module is only recommended, so named here), to ALSA's null device.
if [ "${1:-run}" = test ]; then
  packages+=(xvfb xdotool x11-utils imagemagick openbox clang libclang-rt-14-dev libbenchmark-dev
             desktop-file-utils appstream dpkg-dev file reuse lintian
             dbus at-spi2-core python3-pyatspi
             orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
