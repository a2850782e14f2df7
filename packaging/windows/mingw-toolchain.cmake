# SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the POSIX
# threads flavour, which std::thread and Qt need).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(EDUSOFT_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${EDUSOFT_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${EDUSOFT_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${EDUSOFT_MINGW}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${EDUSOFT_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
