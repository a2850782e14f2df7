# SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What a program needs to be one .exe file on Windows (built by
# packaging/make-windows.sh against a static Qt): the icon and the version
# information inside it, the C and C++ runtime linked in, and Qt's plugins
# chosen. Does nothing on other systems.

if(WIN32)
  find_program(EDUSOFT_ICOTOOL icotool REQUIRED)

  # _edusoft_ico(<icon id> <file>.ico): a Windows icon made from the same
  # pictures as the menu icon <icon id> on Linux, and its target <file>-ico.
  function(_edusoft_ico id ico)
    set(ikony)
    foreach(size 16 24 32 48 64 128)
      list(APPEND ikony ${PROJECT_SOURCE_DIR}/packaging/icons/${size}/${id}.png)
    endforeach()
    set(ikona256 ${PROJECT_SOURCE_DIR}/packaging/icons/256/${id}.png)
    get_filename_component(meno ${ico} NAME_WE)
    add_custom_command(OUTPUT ${ico}
      COMMAND ${EDUSOFT_ICOTOOL} -c -o ${ico} ${ikony} --raw=${ikona256}
      DEPENDS ${ikony} ${ikona256}
      COMMENT "Windows icon ${meno}.ico"
      VERBATIM)
    add_custom_target(${meno}-ico DEPENDS ${ico})
  endfunction()

  # The games' icon, also the installer's.
  set(EDUSOFT_ICO ${CMAKE_BINARY_DIR}/edusoft.ico)
  _edusoft_ico(sk.edusoft.Edusoft ${EDUSOFT_ICO})

  # The packaging script names its files after this.
  file(WRITE ${CMAKE_BINARY_DIR}/edusoft-version.txt "${PROJECT_VERSION}\n")
endif()

# edusoft_windows_program(TARGET "description" [KONZOLA] [IKONA <icon id>]
#                         [OBRAZKY]): the icon (the games' unless IKONA names
# another of packaging/icons) and version information for TARGET.exe, which
# is linked without any DLL of its own. A window program starts without a console; KONZOLA marks a console
# program that opens no window. It still has Windows' platform plugin: the
# content checker measures the cards' texts in the system's fonts, as the
# game draws them; the offscreen one stands in where QT_QPA_PLATFORM names
# it (the tests under Wine name it for every program).
function(edusoft_windows_program target popis)
  if(NOT WIN32)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 2 arg "KONZOLA;OBRAZKY" "IKONA" "")
  set(EDUSOFT_PROGRAM ${target})
  set(EDUSOFT_POPIS "${popis}")
  set(ico_ciel edusoft-ico)
  if(arg_IKONA)
    set(EDUSOFT_ICO ${CMAKE_BINARY_DIR}/${target}.ico)
    _edusoft_ico(${arg_IKONA} ${EDUSOFT_ICO})
    set(ico_ciel ${target}-ico)
  endif()
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/edusoft.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${EDUSOFT_ICO})
  add_dependencies(${target} ${ico_ciel})
  # Without it the .exe asks for MinGW's libstdc++, libgcc and winpthread DLLs.
  target_link_options(${target} PRIVATE -static)
  # PNG and BMP pictures are decoded by QtGui itself; the other image
  # formats' plugins would only make the file larger, except where a teacher
  # brings photos (OBRAZKY): JPEG and GIF.
  if(arg_OBRAZKY)
    set(obrazky INCLUDE_BY_TYPE imageformats Qt6::QJpegPlugin Qt6::QGifPlugin)
  else()
    set(obrazky EXCLUDE_BY_TYPE imageformats)
  endif()
  if(arg_KONZOLA)
    qt_import_plugins(${target} INCLUDE Qt6::QOffscreenIntegrationPlugin ${obrazky})
  else()
    set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
    qt_import_plugins(${target} ${obrazky})
  endif()
endfunction()
