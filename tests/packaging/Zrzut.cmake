# SPDX-License-Identifier: MIT
# The AppStream screenshot is what its recipe makes of the program as built: packaging/zrzuty/
# zrob-zrzut, run on this build, draws the committed picture pixel for pixel.
include(${CMAKE_CURRENT_LIST_DIR}/Wspolne.cmake)
wymagaj(XVFB Xvfb)
wymagaj(XDOTOOL xdotool)
wymagaj(IMPORT import)
wymagaj(COMPARE compare)
if(POMIN)
  return()
endif()

file(REMOVE_RECURSE ${KATALOG})
file(MAKE_DIRECTORY ${KATALOG})
uruchom(wyjscie ${ZRODLA}/packaging/zrzuty/zrob-zrzut ${PROGRAM} ${KATALOG}/okno-testu.png)
execute_process(COMMAND ${COMPARE} -metric AE ${KATALOG}/okno-testu.png
                        ${ZRODLA}/packaging/zrzuty/okno-testu.png null:
                RESULT_VARIABLE kod ERROR_VARIABLE rozne)
if(NOT kod EQUAL 0 OR NOT rozne STREQUAL "0")
  message(FATAL_ERROR "the recipe's picture differs from the committed one in ${rozne} pixels "
                      "(${KATALOG}/okno-testu.png)")
endif()
