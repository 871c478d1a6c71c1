# SPDX-License-Identifier: MIT
# Helpers of the packaging checks, which run in CMake's script mode.

# Ends the check as skipped when a tool is missing.
function(wymagaj zmienna program)
  find_program(${zmienna} ${program})
  if(NOT ${zmienna})
    message("SKIP: ${program} is missing (scripts/install-deps packaging)")
    # A script cannot exit with a code of its own before CMake 3.29; CTest matches the line.
    set(POMIN TRUE PARENT_SCOPE)
  endif()
endfunction()

# Runs a command, fails the check unless it succeeds, and returns what it printed.
function(uruchom wynik)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE kod OUTPUT_VARIABLE wyjscie
                  ERROR_VARIABLE bledy)
  if(NOT kod EQUAL 0)
    list(JOIN ARGN " " polecenie)
    message(FATAL_ERROR "${polecenie} failed (${kod}):\n${wyjscie}${bledy}")
  endif()
  set(${wynik} "${wyjscie}${bledy}" PARENT_SCOPE)
endfunction()

# The width and height of a PNG, from its IHDR chunk.
function(rozmiar_png plik szerokosc wysokosc)
  file(READ ${plik} naglowek OFFSET 12 LIMIT 12 HEX)
  if(NOT naglowek MATCHES "^49484452")
    message(FATAL_ERROR "${plik} is not a PNG")
  endif()
  string(SUBSTRING ${naglowek} 8 8 w)
  string(SUBSTRING ${naglowek} 16 8 h)
  math(EXPR w "0x${w}")
  math(EXPR h "0x${h}")
  set(${szerokosc} ${w} PARENT_SCOPE)
  set(${wysokosc} ${h} PARENT_SCOPE)
endfunction()

# The files a desktop install lays out under its prefix, relative to it.
function(pliki_instalacji wynik)
  string(REPLACE "," ";" rozmiary "${ROZMIARY}")
  set(pliki bin/${PLIK} share/applications/${ID}.desktop share/metainfo/${ID}.metainfo.xml
      share/doc/${PLIK}/copyright share/doc/${PLIK}/changelog.Debian.gz share/doc/${PLIK}/NEWS.gz
      share/man/man1/${PLIK}.1.gz
      share/man/pl/man1/${PLIK}.1.gz)
  foreach(r IN LISTS rozmiary)
    list(APPEND pliki share/icons/hicolor/${r}x${r}/apps/${ID}.png)
  endforeach()
  list(SORT pliki)
  set(${wynik} ${pliki} PARENT_SCOPE)
endfunction()
