# SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What a program needs to be one .exe file on Windows (built by
# packaging/make-windows.sh against a static Qt): the icon and the version
# information inside it, the C and C++ runtime linked in, and Qt's plugins
# chosen. Does nothing on other systems.

if(WIN32)
  # The icon is made from the same pictures as the menu icon on Linux.
  find_program(EDUSOFT_ICOTOOL icotool REQUIRED)
  set(EDUSOFT_ICO ${CMAKE_BINARY_DIR}/edusoft.ico)
  set(_edusoft_ikony)
  foreach(size 16 24 32 48 64 128)
    list(APPEND _edusoft_ikony ${PROJECT_SOURCE_DIR}/packaging/icons/${size}/sk.edusoft.Edusoft.png)
  endforeach()
  set(_edusoft_ikona256 ${PROJECT_SOURCE_DIR}/packaging/icons/256/sk.edusoft.Edusoft.png)
  add_custom_command(OUTPUT ${EDUSOFT_ICO}
    COMMAND ${EDUSOFT_ICOTOOL} -c -o ${EDUSOFT_ICO} ${_edusoft_ikony} --raw=${_edusoft_ikona256}
    DEPENDS ${_edusoft_ikony} ${_edusoft_ikona256}
    COMMENT "Windows icon edusoft.ico"
    VERBATIM)
  add_custom_target(edusoft-ico DEPENDS ${EDUSOFT_ICO})
  unset(_edusoft_ikony)
  unset(_edusoft_ikona256)

  # The packaging script names its files after this.
  file(WRITE ${CMAKE_BINARY_DIR}/edusoft-version.txt "${PROJECT_VERSION}\n")
endif()

# edusoft_windows_program(TARGET "description" [KONZOLA]): the icon and
# version information for TARGET.exe, which is linked without any DLL of its
# own. A window program starts without a console; KONZOLA marks a console
# program that opens no window. It still has Windows' platform plugin: the
# content checker measures the cards' texts in the system's fonts, as the
# game draws them; the offscreen one stands in where QT_QPA_PLATFORM names
# it (the tests under Wine name it for every program).
function(edusoft_windows_program target popis)
  if(NOT WIN32)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 2 arg "KONZOLA" "" "")
  set(EDUSOFT_PROGRAM ${target})
  set(EDUSOFT_POPIS "${popis}")
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/edusoft.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${EDUSOFT_ICO})
  add_dependencies(${target} edusoft-ico)
  # Without it the .exe asks for MinGW's libstdc++, libgcc and winpthread DLLs.
  target_link_options(${target} PRIVATE -static)
  # PNG pictures are decoded by QtGui itself; the other image formats' plugins
  # would only make the file larger.
  if(arg_KONZOLA)
    qt_import_plugins(${target} INCLUDE Qt6::QOffscreenIntegrationPlugin EXCLUDE_BY_TYPE imageformats)
  else()
    set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
    qt_import_plugins(${target} EXCLUDE_BY_TYPE imageformats)
  endif()
endfunction()
