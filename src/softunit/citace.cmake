# SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The content readers need nothing but the standard library, so they can be
# built and fuzzed on their own: the fuzz project includes this file too.
add_library(softunit_data STATIC
  ${CMAKE_CURRENT_LIST_DIR}/chyba.cpp ${CMAKE_CURRENT_LIST_DIR}/chyba.h
  ${CMAKE_CURRENT_LIST_DIR}/cisla.cpp ${CMAKE_CURRENT_LIST_DIR}/cisla.h
  ${CMAKE_CURRENT_LIST_DIR}/textovy_subor.cpp ${CMAKE_CURRENT_LIST_DIR}/textovy_subor.h
  ${CMAKE_CURRENT_LIST_DIR}/datove_subory.cpp ${CMAKE_CURRENT_LIST_DIR}/datove_subory.h
  ${CMAKE_CURRENT_LIST_DIR}/zapis_suborov.cpp ${CMAKE_CURRENT_LIST_DIR}/zapis_suborov.h
  ${CMAKE_CURRENT_LIST_DIR}/obsah_hry.h
  ${CMAKE_CURRENT_LIST_DIR}/cesta.h
  ${CMAKE_CURRENT_LIST_DIR}/druh_suboru.cpp ${CMAKE_CURRENT_LIST_DIR}/druh_suboru.h
  ${CMAKE_CURRENT_LIST_DIR}/podobny_subor.cpp ${CMAKE_CURRENT_LIST_DIR}/podobny_subor.h
)
target_include_directories(softunit_data PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_compile_features(softunit_data PUBLIC cxx_std_20)
