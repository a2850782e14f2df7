# SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installation as a desktop program (menu entry, icon, AppStream metadata,
# example content) and the Debian package built from it with CPack.
# Included at the end of the top-level CMakeLists.txt, so that every target
# that may be installed is already defined.

include(GNUInstallDirs)

set(EDUSOFT_APP_ID sk.edusoft.Edusoft)
# The content editor's menu entry and icon.
set(EDUSOFT_EDITOR_ID sk.edusoft.Edusoft.Editor)
set(EDUSOFT_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
# The example content; the program finds it from its own place.
set(EDUSOFT_CONTENT_DESTINATION ${CMAKE_INSTALL_DATADIR}/edusoft/data)

# Directories the install creates get ordinary permissions whatever the
# umask of whoever builds the package.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(_edusoft_programs edusoft edusoft-check edusoft-editor)
install(TARGETS ${_edusoft_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripping install (the package's) also drops the compilers' version
# strings, as Debian's dh_strip does; plain `strip` leaves them.
if(CMAKE_OBJCOPY)
  foreach(program IN LISTS _edusoft_programs)
    install(CODE "
      if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${program}>\"
          COMMAND_ERROR_IS_FATAL ANY)
      endif()")
  endforeach()
endif()

# The example content becomes the default content folder. The file list is
# taken when installing, so pictures added to data/ need no change here.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/
  DESTINATION ${EDUSOFT_CONTENT_DESTINATION}
  FILES_MATCHING
    PATTERN "*.txt"
    PATTERN "*.png"
    PATTERN "README.md")

foreach(size 16 24 32 48 64 128 256)
  install(FILES ${EDUSOFT_PACKAGING_DIR}/icons/${size}/${EDUSOFT_APP_ID}.png
    ${EDUSOFT_PACKAGING_DIR}/icons/${size}/${EDUSOFT_EDITOR_ID}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The menu entries name no folder to start in: the games play the folder the
# teacher saved in the editor, else the content installed with them, and
# the editor opens the folder opened last.
install(FILES ${EDUSOFT_PACKAGING_DIR}/${EDUSOFT_APP_ID}.desktop ${EDUSOFT_PACKAGING_DIR}/${EDUSOFT_EDITOR_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

install(FILES ${EDUSOFT_PACKAGING_DIR}/${EDUSOFT_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The type of a shared content file (*.edusoft, a zip inside), which the menu
# entry opens; dpkg's trigger of shared-mime-info updates the database.
install(FILES ${EDUSOFT_PACKAGING_DIR}/${EDUSOFT_APP_ID}.mime.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
  RENAME ${EDUSOFT_APP_ID}.xml)

# Documentation: manual pages and, in Debian's place and form, the copyright
# and the changelog. Debian wants them compressed with `gzip -9n` (no name,
# no time: the same bytes on every build); man and zless read them so on any
# system.
include(${CMAKE_CURRENT_LIST_DIR}/DebianCopyright.cmake)
find_program(EDUSOFT_GZIP gzip REQUIRED)
set(_edusoft_docs "")

# _edusoft_gzip(<source> <output>.gz): compressed when building.
function(_edusoft_gzip source output)
  string(REGEX REPLACE "[.]gz$" "" plain "${output}")
  get_filename_component(dir "${output}" DIRECTORY)
  add_custom_command(OUTPUT "${output}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${dir}"
    COMMAND ${CMAKE_COMMAND} -E copy "${source}" "${plain}"
    COMMAND ${EDUSOFT_GZIP} -9nf "${plain}"
    DEPENDS "${source}"
    VERBATIM)
  set(_edusoft_docs ${_edusoft_docs} "${output}" PARENT_SCOPE)
endfunction()

# Manual pages: packaging/man/<name>.<section> in English, and their
# translations in packaging/man/<language>/.
file(GLOB_RECURSE _edusoft_man_pages CONFIGURE_DEPENDS RELATIVE ${EDUSOFT_PACKAGING_DIR}/man
  ${EDUSOFT_PACKAGING_DIR}/man/*.[1-9])
foreach(page IN LISTS _edusoft_man_pages)
  get_filename_component(language "${page}" DIRECTORY)
  get_filename_component(name "${page}" NAME)
  string(REGEX REPLACE ".*[.]" "" section "${name}")
  if(language)
    set(folder ${language}/man${section})
  else()
    set(folder man${section})
  endif()
  _edusoft_gzip(${EDUSOFT_PACKAGING_DIR}/man/${page} ${CMAKE_BINARY_DIR}/man/${folder}/${name}.gz)
  install(FILES ${CMAKE_BINARY_DIR}/man/${folder}/${name}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/${folder})
endforeach()

# The copyright file in Debian's machine-readable format, from the licence
# headers and .reuse/dep5; the program's own licence is that of its build.
edusoft_debian_copyright(${CMAKE_BINARY_DIR}/doc/copyright
  PROGRAM CMakeLists.txt
  OWN_HEADERS packaging/${EDUSOFT_APP_ID}.metainfo.xml packaging/${EDUSOFT_APP_ID}.mime.xml)
# The package's version has no Debian revision, so Debian reads it as made
# by its authors (native), and wants the changelog as changelog.gz.
_edusoft_gzip(${EDUSOFT_PACKAGING_DIR}/changelog ${CMAKE_BINARY_DIR}/doc/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/doc/copyright ${CMAKE_BINARY_DIR}/doc/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
add_custom_target(edusoft-docs ALL DEPENDS ${_edusoft_docs})

# Debian package: `cpack -G DEB` in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME edusoft)
set(CPACK_PACKAGE_VENDOR "Edukačný softvér")
set(CPACK_PACKAGE_CONTACT "Tím Edukačného softvéru <edusoft@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "games that teach pupils the parts of a computer (in Slovak)")
# The prefix the package installs to.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Lines of at most 80 columns, as Debian's tools show them; an empty line
# starts a paragraph.
set(CPACK_PACKAGE_DESCRIPTION "\
Edukačný softvér is a program for computer science lessons at primary
school; its user interface is in Slovak. One window offers two games:
pupils drag the names and kinds of input and output devices onto their
pictures, and type which numbered connector of a computer each device
plugs into.

The games read their content from text files and PNG pictures in one
folder. A teacher makes her own in the content editor, edusoft-editor:
devices, kinds and pictures (a photo cropped to its square), checked as
she types, tried in the game before it is saved, every change undoable.
The example content is in
${CPACK_PACKAGING_INSTALL_PREFIX}/${EDUSOFT_CONTENT_DESTINATION}; edusoft-check lists every problem of a
content folder.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt and C++ libraries come from dpkg-shlibdeps. Qt loads its platform
# plugin at run time, so the linker never sees it, and the fonts the window
# asks for (Times New Roman is matched by Liberation Serif) are not libraries.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation, fonts-dejavu-core")
# Qt's own Slovak translation names the buttons of the error box; without it
# they stay in English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
