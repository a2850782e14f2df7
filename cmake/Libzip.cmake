# SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# libzip, the zip library of shared content files, as the target libzip::zip.
#
# On Linux it is Debian's (libzip-dev), found by pkg-config: the CMake
# package Debian ships names libzip's tools too, which are packages of their
# own, and fails without them.
#
# The Windows program links the static libzip of
# packaging/windows/build-libzip.sh (make-windows.sh names it with
# -Dlibzip_DIR), compiled against the zlib inside the static Qt. Its CMake
# package leaves its zlib to the program as ZLIB::ZLIB, which is that same
# zlib here, so the program holds one zlib.

if(WIN32)
  if(NOT TARGET ZLIB::ZLIB)
    if(NOT TARGET Qt6::BundledZLIB)
      message(FATAL_ERROR "libzip for Windows is built against the zlib of a static Qt (-qt-zlib), "
                          "which this Qt does not have: build with packaging/make-windows.sh")
    endif()
    add_library(ZLIB::ZLIB INTERFACE IMPORTED)
    target_link_libraries(ZLIB::ZLIB INTERFACE Qt6::BundledZLIB)
  endif()
  find_package(libzip 1.7 CONFIG REQUIRED)
elseif(NOT TARGET libzip::zip)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip>=1.7)
  add_library(libzip::zip INTERFACE IMPORTED)
  target_link_libraries(libzip::zip INTERFACE PkgConfig::LIBZIP)
endif()
