# SPDX-License-Identifier: MIT
# cmake/DataWydania.cmake reads debian/changelog's top entry as dpkg reads it: for each row a
# changelog is written, and the version, the time in seconds and the UTC date that the build uses
# must be what dpkg-parsechangelog says. SOURCE_DATE_EPOCH, where a build sets it, dates the
# packages' files but not the release; a top entry for another version than the project's stops
# the configure.
include(${CMAKE_CURRENT_LIST_DIR}/Wspolne.cmake)
wymagaj(DPKG_PARSECHANGELOG dpkg-parsechangelog)
wymagaj(DATE date)
if(POMIN)
  return()
endif()

# Each row: the project's version, the top entry's version, its date, and SOURCE_DATE_EPOCH
# ("-": none).
set(wiersze
  "1.0.0|1.0.0-1|Tue, 22 Dec 2026 00:00:00 +0000|-"
  "1.0.0|1.0.0-1|Thu, 29 Feb 2024 23:59:59 +0000|-"
  "2.3.4|2.3.4-2|Mon, 01 Jan 2024 00:30:00 +0200|-"
  "2.3.4|2.3.4-10|Sun, 31 Dec 2023 22:00:00 -0500|-"
  "1.0.0|1.0.0-1|Mon, 1 Mar 2100 12:00:00 +0000|-"
  "1.0.0|1.0.0-1|Tue, 29 Feb 2000 08:00:00 +0000|1234567890")
set(n 0)
foreach(wiersz IN LISTS wiersze)
  math(EXPR n "${n} + 1")
  string(REPLACE "|" ";" pola "${wiersz}")
  list(GET pola 0 projekt)
  list(GET pola 1 wersja)
  list(GET pola 2 data)
  list(GET pola 3 sde)
  set(zrodla ${KATALOG}/${n})
  file(WRITE ${zrodla}/debian/changelog "trofeusz (${wersja}) unstable; urgency=medium

  * Wydanie.

 -- Trofeusz <trofeusz@example.org>  ${data}

trofeusz (0.9.0-1) unstable; urgency=medium

  * Starsze wydanie, którego data się nie liczy.

 -- Trofeusz <trofeusz@example.org>  Fri, 01 Jan 2021 00:00:00 +0000
")
  file(WRITE ${zrodla}/wydanie.cmake "set(PROJECT_SOURCE_DIR ${zrodla})
set(PROJECT_VERSION ${projekt})
include(${ZRODLA}/cmake/DataWydania.cmake)
message(\"\${TROFEUSZ_DEB_WERSJA}|\${TROFEUSZ_CZAS_WYDANIA}|\${TROFEUSZ_DATA_WYDANIA}|\${TROFEUSZ_SOURCE_DATE_EPOCH}\")
")
  if(NOT sde STREQUAL "-")
    set(ENV{SOURCE_DATE_EPOCH} ${sde})
  else()
    unset(ENV{SOURCE_DATE_EPOCH})
  endif()
  uruchom(wynik ${CMAKE_COMMAND} -P ${zrodla}/wydanie.cmake)
  unset(ENV{SOURCE_DATE_EPOCH})
  uruchom(dpkg_wersja ${DPKG_PARSECHANGELOG} -l ${zrodla}/debian/changelog -S Version)
  uruchom(dpkg_czas ${DPKG_PARSECHANGELOG} -l ${zrodla}/debian/changelog -S Timestamp)
  string(STRIP "${dpkg_wersja}" dpkg_wersja)
  string(STRIP "${dpkg_czas}" dpkg_czas)
  uruchom(dpkg_data ${DATE} -u -d @${dpkg_czas} +%F)
  string(STRIP "${dpkg_data}" dpkg_data)
  if(sde STREQUAL "-")
    set(sde ${dpkg_czas})
  endif()
  set(oczekiwany "${dpkg_wersja}|${dpkg_czas}|${dpkg_data}|${sde}\n")
  message("${data}: ${wynik}")
  if(NOT wynik STREQUAL oczekiwany)
    message(FATAL_ERROR "'${data}' read as ${wynik}, dpkg reads ${oczekiwany}")
  endif()
endforeach()

# A release without its entry: the project says 1.0.1, the changelog's top entry 1.0.0-1.
file(WRITE ${KATALOG}/1/wydanie.cmake "set(PROJECT_SOURCE_DIR ${KATALOG}/1)
set(PROJECT_VERSION 1.0.1)
include(${ZRODLA}/cmake/DataWydania.cmake)
")
execute_process(COMMAND ${CMAKE_COMMAND} -P ${KATALOG}/1/wydanie.cmake RESULT_VARIABLE kod
                ERROR_VARIABLE bledy)
if(kod EQUAL 0 OR NOT bledy MATCHES
   "top[ \n]+entry[ \n]+is[ \n]+for[ \n]+1\\.0\\.0,[ \n]+the[ \n]+project[ \n]+is[ \n]+1\\.0\\.1")
  message(FATAL_ERROR "a changelog without the project's version was taken (${kod}):\n${bledy}")
endif()
