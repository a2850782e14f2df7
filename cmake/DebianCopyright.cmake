# SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The package's copyright file in Debian's machine-readable format, written
# from what `reuse lint` checks, so the two cannot tell different stories:
#
#   edusoft_debian_copyright(<output file>
#     PROGRAM <file>           its SPDX header gives "Files: *", the program
#     OWN_HEADERS <file>...    installed files whose headers name other terms
#   )
#
# After "Files: *" come a stanza for each OWN_HEADERS file, then the stanzas
# of .reuse/dep5 (data and pictures that cannot carry a header); a later
# stanza wins, as in .reuse/dep5. The package test holds every file of the
# repository against the result.

# _edusoft_spdx_header(<file> <copyright var> <licence var>): the
# SPDX-FileCopyrightText and SPDX-License-Identifier of a file's header.
function(_edusoft_spdx_header file out_copyright out_licence)
  # Spelt in two pieces, or reuse would read these patterns as this file's own tags.
  set(spdx "SPDX")
  file(STRINGS "${file}" lines ENCODING UTF-8 REGEX "${spdx}-(FileCopyrightText|License-Identifier):" LIMIT_COUNT 8)
  set(copyright "")
  set(licence "")
  foreach(line IN LISTS lines)
    if(line MATCHES "${spdx}-FileCopyrightText: *(.*[^ ])")
      list(APPEND copyright "${CMAKE_MATCH_1}")
    elseif(line MATCHES "${spdx}-License-Identifier: *([^ ]+)" AND licence STREQUAL "")
      set(licence "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  if(copyright STREQUAL "" OR licence STREQUAL "")
    message(FATAL_ERROR "${file} has no ${spdx} copyright or licence line in its header")
  endif()
  list(JOIN copyright "\n " copyright)
  set(${out_copyright} "${copyright}" PARENT_SCOPE)
  set(${out_licence} "${licence}" PARENT_SCOPE)
endfunction()

# _edusoft_read_lines(<file> <var>): the lines of a text file as a list,
# empty lines kept, tabs as spaces.
function(_edusoft_read_lines file out)
  file(READ "${file}" whole)
  string(REPLACE "\t" "        " whole "${whole}")
  string(REGEX REPLACE "\n+$" "" whole "${whole}")
  # One list item per line: a semicolon in the text must not split one.
  string(REPLACE ";" "\\;" whole "${whole}")
  string(REPLACE "\n" ";" lines "${whole}")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# _edusoft_licence_paragraph(<SPDX id> <var>): the stand-alone License
# paragraph. Licences Debian keeps in /usr/share/common-licenses are named
# there; any other comes whole from LICENSES/.
function(_edusoft_licence_paragraph id out)
  if(id STREQUAL "GPL-3.0-or-later")
    set(text
      "This program is free software: you can redistribute it and/or modify"
      "it under the terms of the GNU General Public License as published by"
      "the Free Software Foundation, either version 3 of the License, or"
      "(at your option) any later version."
      ""
      "This program is distributed in the hope that it will be useful,"
      "but WITHOUT ANY WARRANTY\; without even the implied warranty of"
      "MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.  See the"
      "GNU General Public License for more details."
      ""
      "On Debian systems, the complete text of the GNU General Public License"
      "version 3 can be found in /usr/share/common-licenses/GPL-3.")
  elseif(id STREQUAL "CC0-1.0")
    set(text
      "To the extent possible under law, the authors have dedicated all copyright"
      "and related and neighboring rights to this work to the public domain"
      "worldwide. This work is distributed without any warranty."
      ""
      "On Debian systems, the complete text of the CC0 1.0 Universal Public"
      "Domain Dedication can be found in /usr/share/common-licenses/CC0-1.0.")
  else()
    set(licence_file "${PROJECT_SOURCE_DIR}/LICENSES/${id}.txt")
    if(NOT EXISTS "${licence_file}")
      message(FATAL_ERROR "no text of the licence ${id}: ${licence_file} is missing")
    endif()
    _edusoft_read_lines("${licence_file}" text)
  endif()
  set(paragraph "License: ${id}")
  foreach(line IN LISTS text)
    string(STRIP "${line}" stripped)
    if(stripped STREQUAL "")
      string(APPEND paragraph "\n .")
    else()
      string(REGEX REPLACE " +$" "" line "${line}")
      string(APPEND paragraph "\n ${line}")
    endif()
  endforeach()
  set(${out} "${paragraph}\n" PARENT_SCOPE)
endfunction()

function(edusoft_debian_copyright output)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PROGRAM" "OWN_HEADERS")
  set(dep5_file "${PROJECT_SOURCE_DIR}/.reuse/dep5")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    "${dep5_file}" "${PROJECT_SOURCE_DIR}/${arg_PROGRAM}")

  # .reuse/dep5 as paragraphs; its comments are for the repository's readers.
  _edusoft_read_lines("${dep5_file}" dep5_lines)
  set(paragraphs "")
  set(paragraph "")
  foreach(line IN LISTS dep5_lines)
    if(line MATCHES "^#")
      continue()
    elseif(line STREQUAL "")
      if(NOT paragraph STREQUAL "")
        list(APPEND paragraphs "${paragraph}")
        set(paragraph "")
      endif()
    else()
      string(APPEND paragraph "${line}\n")
    endif()
  endforeach()
  if(NOT paragraph STREQUAL "")
    list(APPEND paragraphs "${paragraph}")
  endif()
  list(POP_FRONT paragraphs header)
  if(NOT header MATCHES "^Format: ")
    message(FATAL_ERROR "${dep5_file} does not begin with its Format header")
  endif()

  _edusoft_spdx_header("${PROJECT_SOURCE_DIR}/${arg_PROGRAM}" copyright licence)
  set(licences "${licence}")
  set(content "${header}\nFiles: *\nCopyright: ${copyright}\nLicense: ${licence}\n")
  foreach(file IN LISTS arg_OWN_HEADERS)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${file}")
    _edusoft_spdx_header("${PROJECT_SOURCE_DIR}/${file}" copyright licence)
    list(APPEND licences "${licence}")
    string(APPEND content "\nFiles: ${file}\nCopyright: ${copyright}\nLicense: ${licence}\n")
  endforeach()
  foreach(paragraph IN LISTS paragraphs)
    if(paragraph MATCHES "(^|\n)License: *([^\n ]+)")
      list(APPEND licences "${CMAKE_MATCH_2}")
    endif()
    string(APPEND content "\n${paragraph}")
  endforeach()

  list(REMOVE_DUPLICATES licences)
  foreach(id IN LISTS licences)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/LICENSES/${id}.txt")
    _edusoft_licence_paragraph("${id}" paragraph)
    string(APPEND content "\n${paragraph}")
  endforeach()
  # Rewritten only when it changes, so an install after each configure does
  # not count it as new.
  file(WRITE "${output}.new" "${content}")
  configure_file("${output}.new" "${output}" COPYONLY)
endfunction()
