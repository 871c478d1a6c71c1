# SPDX-License-Identifier: MIT
# The menu entry: valid for desktop-file-validate, named "Trofeusz", with a Polish comment, in one
# main category, Education, with Sports beside it (a menu lists an entry once under each main
# category it names), starting the installed program, showing the installed icon and promising the
# startup notification that the program completes (packaging_startup_notification).
include(${CMAKE_CURRENT_LIST_DIR}/Wspolne.cmake)
wymagaj(WALIDATOR desktop-file-validate)
if(POMIN)
  return()
endif()

uruchom(uwagi ${WALIDATOR} ${WPIS})
if(uwagi MATCHES "error:|warning:")
  message(FATAL_ERROR "desktop-file-validate:\n${uwagi}")
endif()

file(STRINGS ${WPIS} wiersze ENCODING UTF-8)
foreach(klucz Name Comment Categories Exec Icon Type StartupNotify)
  set(${klucz})
  foreach(wiersz IN LISTS wiersze)
    if(wiersz MATCHES "^${klucz}=(.*)$")
      set(${klucz} "${CMAKE_MATCH_1}")
    endif()
  endforeach()
endforeach()
if(NOT Name STREQUAL "Trofeusz" OR NOT Type STREQUAL "Application")
  message(FATAL_ERROR "Name '${Name}', Type '${Type}'")
endif()
if(NOT Comment MATCHES "[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]")
  message(FATAL_ERROR "the comment '${Comment}' is not Polish")
endif()
# The main categories of freedesktop.org's desktop menus.
set(glowne AudioVideo Audio Video Development Education Game Graphics Network Office Science
    Settings System Utility)
string(REGEX REPLACE ";$" "" kategorie "${Categories}")
set(glowne_wpisu ${kategorie})
string(REPLACE ";" "|" wzor "${glowne}")
list(FILTER glowne_wpisu INCLUDE REGEX "^(${wzor})$")
list(FIND kategorie Sports sport)
if(NOT glowne_wpisu STREQUAL "Education" OR sport LESS 0)
  message(FATAL_ERROR "categories '${Categories}': the main ones are '${glowne_wpisu}', not "
                      "Education alone, or Sports is missing")
endif()
if(NOT StartupNotify STREQUAL "true")
  message(FATAL_ERROR "StartupNotify is '${StartupNotify}', not true")
endif()
if(NOT Exec STREQUAL PLIK OR NOT Icon STREQUAL ID)
  message(FATAL_ERROR "Exec '${Exec}' is not ${PLIK} or Icon '${Icon}' is not ${ID}")
endif()
