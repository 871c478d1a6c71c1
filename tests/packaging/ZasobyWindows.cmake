# SPDX-License-Identifier: MIT
# The resource script of trofeusz.exe compiles with MinGW's windres, and what it compiled to holds
# MAINICON, with 16, 32, 48 and 256 px images of 32 bits per pixel, and a version block of product "Trofeusz" at
# the project's version, in Polish.
include(${CMAKE_CURRENT_LIST_DIR}/Wspolne.cmake)
wymagaj(WINDRES x86_64-w64-mingw32-windres)
if(POMIN)
  return()
endif()

# Without MinGW's compiler, the system's C preprocessor does: the script includes no headers.
find_program(MINGW_GCC x86_64-w64-mingw32-gcc)
set(preprocesor)
if(NOT MINGW_GCC)
  wymagaj(CPP cpp)
  if(POMIN)
    return()
  endif()
  set(preprocesor --preprocessor=${CPP})
endif()

file(REMOVE_RECURSE ${KATALOG})
file(MAKE_DIRECTORY ${KATALOG})
uruchom(wyjscie ${WINDRES} ${preprocesor} -i ${RC} -o ${KATALOG}/trofeusz.res -O res)
uruchom(rc ${WINDRES} -i ${KATALOG}/trofeusz.res -O rc)

string(REPLACE "." ", " przecinki ${WERSJA})
# windres writes a width of 256 as 0, as the icon directory stores it.
foreach(czesc "\"MAINICON\" 14 /* RT_GROUP_ICON */" "Has 4 elements"
        "\"\\020\\020\\000\\000\", 1, 32," "\"\\040\\040\\000\\000\", 1, 32,"
        "\"\\060\\060\\000\\000\", 1, 32," "\"\\000\\000\\000\\000\", 1, 32,"
        "LANGUAGE 21, 1"
        "FILEVERSION ${przecinki}, 0" "PRODUCTVERSION ${przecinki}, 0" "FILETYPE 0x1\n"
        "VALUE \"ProductName\", \"Trofeusz\"\n" "VALUE \"ProductVersion\", \"${WERSJA}\"\n"
        "VALUE \"FileVersion\", \"${WERSJA}\"\n" "VALUE \"Translation\", 0x415, 1250")
  string(FIND "${rc}" "${czesc}" gdzie)
  if(gdzie LESS 0)
    message(FATAL_ERROR "the compiled resources lack ${czesc}:\n${rc}")
  endif()
endforeach()
