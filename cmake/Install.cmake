# SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installation as a desktop program (menu entry, icon, AppStream metadata,
# example content) and the Debian package built from it with CPack.
# Included at the end of the top-level CMakeLists.txt, so that every target
# that may be installed is already defined.

include(GNUInstallDirs)

set(EDUSOFT_APP_ID sk.edusoft.Edusoft)
set(EDUSOFT_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
# The program reads its content from the working directory; the menu entry
# starts it in this folder.
set(EDUSOFT_CONTENT_DESTINATION ${CMAKE_INSTALL_DATADIR}/edusoft/data)

# Directories the install creates get ordinary permissions whatever the
# umask of whoever builds the package.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS edusoft edusoft-check RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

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
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

install(FILES ${EDUSOFT_PACKAGING_DIR}/${EDUSOFT_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The menu entry's Path must name the content folder where it really ends up,
# and that is known only when installing: `cmake --install --prefix` and CPack
# both choose the prefix then. So the entry is written by the install script
# itself, from the prefix in effect (DESTDIR is a staging area and stays out).
if(IS_ABSOLUTE "${CMAKE_INSTALL_DATADIR}")
  set(_edusoft_datadir "${CMAKE_INSTALL_DATADIR}")
else()
  set(_edusoft_datadir "\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}")
endif()
install(CODE "
  set(EDUSOFT_APP_ID \"${EDUSOFT_APP_ID}\")
  set(EDUSOFT_CONTENT_DIR \"${_edusoft_datadir}/edusoft/data\")
  # One scratch folder per destination, so installs to different places can
  # run at the same time.
  string(MD5 _edusoft_key \"\$ENV{DESTDIR}|\${EDUSOFT_CONTENT_DIR}\")
  set(_edusoft_entry \"${CMAKE_CURRENT_BINARY_DIR}/desktop-entry/\${_edusoft_key}/${EDUSOFT_APP_ID}.desktop\")
  configure_file(\"${EDUSOFT_PACKAGING_DIR}/${EDUSOFT_APP_ID}.desktop.in\" \"\${_edusoft_entry}\" @ONLY)
  file(INSTALL DESTINATION \"${_edusoft_datadir}/applications\" TYPE FILE FILES \"\${_edusoft_entry}\")
")
unset(_edusoft_datadir)

# Debian package: `cpack -G DEB` in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME edusoft)
set(CPACK_PACKAGE_VENDOR "Edukačný softvér")
set(CPACK_PACKAGE_CONTACT "Tím Edukačného softvéru <edusoft@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Edukačný softvér: hry pre žiakov o hardvéri počítača")
# The prefix the package installs to. The DEB generator stages the install
# through DESTDIR, so the install script sees this prefix and writes the menu
# entry's Path for it, not for the staging folder (the package test checks).
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION
  "Two mini-games that teach pupils the basics of computer hardware (user interface in Slovak): \
matching input and output devices with their names and kinds, and telling which connector of a \
computer each device plugs into. The content is plain text files and PNG pictures in \
${CPACK_PACKAGING_INSTALL_PREFIX}/${EDUSOFT_CONTENT_DESTINATION}; a teacher can copy that folder, \
change it and start the program there.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt and C++ libraries come from dpkg-shlibdeps. Qt loads its platform
# plugin at run time, so the linker never sees it, and the fonts the window
# asks for (Times New Roman is matched by Liberation Serif) are not libraries.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation, fonts-dejavu-core")
include(CPack)
