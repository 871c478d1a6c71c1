# SPDX-License-Identifier: MIT
# One row (WIERSZ) of the configure step's handling of odd author settings: the project is
# configured with them in KATALOG, under a time limit so that a hang fails, and must end as the row
# says: with its message, or configured. Rows with BUDUJ also build the photograph's check and
# resource, which read the file as the build tools do.
set(dane ${CMAKE_CURRENT_LIST_DIR}/data)
set(autor ${ZRODLA}/assets/autor.jpg)
file(REMOVE_RECURSE ${KATALOG})
file(MAKE_DIRECTORY ${KATALOG})
set(cache ${KATALOG}/ustawienia.cmake)
file(WRITE ${cache} "")
set(buduj FALSE)

macro(zdjecie sciezka)
  file(APPEND ${cache} "set(Zdjecie [==[${sciezka}]==] CACHE FILEPATH \"\")\n")
endmacro()

if(WIERSZ STREQUAL "urzadzenie zer")
  zdjecie(/dev/zero)
  set(oczekiwane "is a device, not a regular file")
elseif(WIERSZ STREQUAL "urzadzenie losowe")
  zdjecie(/dev/urandom)
  set(oczekiwane "is a device, not a regular file")
elseif(WIERSZ STREQUAL "potok")
  execute_process(COMMAND mkfifo ${KATALOG}/potok.jpg)
  zdjecie(${KATALOG}/potok.jpg)
  set(oczekiwane "is a named pipe \\(FIFO\\), not a regular file")
elseif(WIERSZ STREQUAL "katalog")
  zdjecie(${dane})
  set(oczekiwane "is a directory, not a file")
elseif(WIERSZ STREQUAL "dobre zdjecie i 300 MB zer")
  file(COPY_FILE ${autor} ${KATALOG}/dlugie.jpg)
  file(SIZE ${autor} rozmiar)
  # A sparse tail: the file is long without taking the disk.
  execute_process(COMMAND truncate -s 300M ${KATALOG}/dlugie.jpg)
  zdjecie(${KATALOG}/dlugie.jpg)
  set(oczekiwane
      "is 314572800 bytes, more than the 1 MiB \\(1048576 bytes\\) a photograph may take")
elseif(WIERSZ STREQUAL "2000 segmentow APP")
  # The placeholder photograph with 2000 APP1 segments of 500 bytes after its start marker: a
  # valid JPEG of nearly 1 MiB.
  string(ASCII 255 216 poczatek)
  string(ASCII 255 225 1 244 segment)
  string(REPEAT "a" 498 tresc)
  string(REPEAT "${segment}${tresc}" 2000 segmenty)
  file(WRITE ${KATALOG}/segmenty.bin "${poczatek}${segmenty}")
  execute_process(COMMAND tail -c +3 ${autor} OUTPUT_FILE ${KATALOG}/reszta.bin)
  execute_process(COMMAND cat ${KATALOG}/segmenty.bin ${KATALOG}/reszta.bin
                  OUTPUT_FILE ${KATALOG}/segmenty.jpg)
  zdjecie(${KATALOG}/segmenty.jpg)
  set(buduj TRUE)
elseif(WIERSZ STREQUAL "srednik w sciezce")
  zdjecie("${KATALOG}/a;b.jpg")
  set(oczekiwane "the path holds a semicolon; rename the file")
elseif(WIERSZ STREQUAL "nowy wiersz w sciezce")
  zdjecie("${KATALOG}/a\nb.jpg")
  set(oczekiwane "the path holds a line break; rename the file")
elseif(WIERSZ STREQUAL "ampersand i nawiasy w sciezce")
  file(COPY_FILE ${autor} "${KATALOG}/Anna & Jan <zdjęcie>.jpg")
  zdjecie("${KATALOG}/Anna & Jan <zdjęcie>.jpg")
  set(buduj TRUE)
elseif(WIERSZ STREQUAL "smieci po naglowku ramki")
  zdjecie(${dane}/autor-smieci.jpg)
  set(buduj TRUE)
  set(oczekiwane_budowy
      "is refused by the program's JPEG decoder: Corrupt JPEG data: 2 extraneous bytes")
elseif(WIERSZ STREQUAL "nazwisko na 1 MB")
  # Past what one command-line argument may hold, so through the initial cache.
  string(REPEAT "Zażółć & Jaźń \"\\ " 50000 dlugie)
  file(APPEND ${cache} "set(ImieNazwisko [==[${dlugie}]==] CACHE STRING \"\")\n")
else()
  message(FATAL_ERROR "no row '${WIERSZ}'")
endif()

execute_process(
  COMMAND ${CMAKE_COMMAND} -C ${cache} -S ${ZRODLA} -B ${KATALOG}/budowa -G Ninja
          -DCMAKE_CXX_COMPILER=${KOMPILATOR} -DTROFEUSZ_BUILD_TESTS=OFF -DTROFEUSZ_BUILD_BENCH=OFF
  RESULT_VARIABLE kod OUTPUT_VARIABLE wyjscie ERROR_VARIABLE wyjscie TIMEOUT 60)
# CMake wraps a long message at any blank.
string(REGEX REPLACE "[ \n]+" " " plaskie "${wyjscie}")
if(DEFINED oczekiwane)
  if(kod EQUAL 0 OR NOT plaskie MATCHES "DaneAutora: Zdjecie .*${oczekiwane}")
    message(FATAL_ERROR "configure ended with '${kod}', not with '${oczekiwane}':\n${wyjscie}")
  endif()
  return()
endif()
if(NOT kod EQUAL 0)
  message(FATAL_ERROR "configure ended with '${kod}':\n${wyjscie}")
endif()
if(NOT buduj)
  return()
endif()

execute_process(
  COMMAND ${CMAKE_COMMAND} --build ${KATALOG}/budowa --target dane_autora_zdjecie_rcc -j 2
  RESULT_VARIABLE kod OUTPUT_VARIABLE wyjscie ERROR_VARIABLE wyjscie TIMEOUT 240)
if(DEFINED oczekiwane_budowy)
  if(kod EQUAL 0 OR NOT wyjscie MATCHES "DaneAutora: Zdjecie [^\n]*${oczekiwane_budowy}")
    message(FATAL_ERROR
            "the build ended with '${kod}', not with '${oczekiwane_budowy}':\n${wyjscie}")
  endif()
elseif(NOT kod EQUAL 0)
  message(FATAL_ERROR "the build ended with '${kod}':\n${wyjscie}")
endif()
