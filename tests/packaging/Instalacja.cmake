# SPDX-License-Identifier: MIT
# cmake --install into a DESTDIR with the prefix /usr lays out exactly the program, the menu entry,
# the AppStream data and one icon per size, each icon of its size, the program executable.
include(${CMAKE_CURRENT_LIST_DIR}/Wspolne.cmake)

file(REMOVE_RECURSE ${KATALOG})
uruchom(wyjscie ${CMAKE_COMMAND} -E env DESTDIR=${KATALOG}
        ${CMAKE_COMMAND} --install ${BUDOWA} --prefix /usr)

file(GLOB_RECURSE jest LIST_DIRECTORIES false RELATIVE ${KATALOG}/usr ${KATALOG}/*)
list(SORT jest)
pliki_instalacji(oczekiwane)
if(NOT jest STREQUAL oczekiwane)
  list(JOIN jest "\n  " j)
  list(JOIN oczekiwane "\n  " o)
  message(FATAL_ERROR "installed:\n  ${j}\nexpected:\n  ${o}")
endif()

uruchom(wyjscie test -x ${KATALOG}/usr/bin/${PLIK})
string(REPLACE "," ";" rozmiary "${ROZMIARY}")
foreach(r IN LISTS rozmiary)
  rozmiar_png(${KATALOG}/usr/share/icons/hicolor/${r}x${r}/apps/${ID}.png w h)
  if(NOT w EQUAL r OR NOT h EQUAL r)
    message(FATAL_ERROR "the ${r}x${r} icon is ${w} x ${h}")
  endif()
endforeach()
