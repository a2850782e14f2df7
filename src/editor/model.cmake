# SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The editor's model: the content as an editable value, its undo commands,
# the check as the teacher types, the safe save, the recovery of unsaved
# work, the lock, the picture import and the settings. Qt Core and Gui only.
add_library(editor_model STATIC
  ${CMAKE_CURRENT_LIST_DIR}/chyba_editora.cpp ${CMAKE_CURRENT_LIST_DIR}/chyba_editora.h
  ${CMAKE_CURRENT_LIST_DIR}/obsah_na_upravu.cpp ${CMAKE_CURRENT_LIST_DIR}/obsah_na_upravu.h
  ${CMAKE_CURRENT_LIST_DIR}/popisy_na_upravu.cpp ${CMAKE_CURRENT_LIST_DIR}/popisy_na_upravu.h
  ${CMAKE_CURRENT_LIST_DIR}/kontrola_editora.cpp ${CMAKE_CURRENT_LIST_DIR}/kontrola_editora.h
  ${CMAKE_CURRENT_LIST_DIR}/prikazy_editora.cpp ${CMAKE_CURRENT_LIST_DIR}/prikazy_editora.h
  ${CMAKE_CURRENT_LIST_DIR}/model_editora.cpp ${CMAKE_CURRENT_LIST_DIR}/model_editora.h
  ${CMAKE_CURRENT_LIST_DIR}/model_upravy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/model_vlozenia.cpp
  ${CMAKE_CURRENT_LIST_DIR}/model_ulozenie.cpp
  ${CMAKE_CURRENT_LIST_DIR}/model_hry2.cpp
  ${CMAKE_CURRENT_LIST_DIR}/skupiny_hry2.cpp ${CMAKE_CURRENT_LIST_DIR}/skupiny_hry2.h
  ${CMAKE_CURRENT_LIST_DIR}/znacky_pc.cpp ${CMAKE_CURRENT_LIST_DIR}/znacky_pc.h
  ${CMAKE_CURRENT_LIST_DIR}/stav_modelu.cpp ${CMAKE_CURRENT_LIST_DIR}/stav_modelu.h
  ${CMAKE_CURRENT_LIST_DIR}/ulozenie.cpp ${CMAKE_CURRENT_LIST_DIR}/ulozenie.h
  ${CMAKE_CURRENT_LIST_DIR}/obnova.cpp ${CMAKE_CURRENT_LIST_DIR}/obnova.h
  ${CMAKE_CURRENT_LIST_DIR}/zamok_priecinka.cpp ${CMAKE_CURRENT_LIST_DIR}/zamok_priecinka.h
  ${CMAKE_CURRENT_LIST_DIR}/import_obrazka.cpp ${CMAKE_CURRENT_LIST_DIR}/import_obrazka.h
  ${CMAKE_CURRENT_LIST_DIR}/nastavenia_editora.cpp ${CMAKE_CURRENT_LIST_DIR}/nastavenia_editora.h
)
target_include_directories(editor_model PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(editor_model PUBLIC softunit obsah_priecinka Qt6::Gui)

# The example content, so that "Nový obsah" can copy it and "Vrátiť
# pôvodný" can give a picture back wherever the program is installed.
file(GLOB _priklad RELATIVE ${PROJECT_SOURCE_DIR}/data
  ${PROJECT_SOURCE_DIR}/data/*.txt ${PROJECT_SOURCE_DIR}/data/*.png)
list(TRANSFORM _priklad PREPEND ${PROJECT_SOURCE_DIR}/data/)
qt_add_resources(editor_model priklad
  PREFIX /priklad
  BASE ${PROJECT_SOURCE_DIR}/data
  FILES ${_priklad})
unset(_priklad)
