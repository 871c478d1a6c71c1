# SPDX-License-Identifier: MIT
# cpack -G DEB: one package trofeusz of the version of debian/changelog's top entry, holding the
# files of the desktop install under /usr, whose dependencies dpkg-shlibdeps found: Qt's widgets,
# libjpeg, the C library; the font it cannot work without, and Qt's Polish texts only recommended.
include(${CMAKE_CURRENT_LIST_DIR}/Wspolne.cmake)
wymagaj(DPKG_DEB dpkg-deb)
wymagaj(DPKG_SHLIBDEPS dpkg-shlibdeps)
wymagaj(FILE_CMD file)  # cpack reads each file's type with it before dpkg-shlibdeps
if(POMIN)
  return()
endif()

# As a packager's machine runs it, without SOURCE_DATE_EPOCH: the build supplies it.
unset(ENV{SOURCE_DATE_EPOCH})
file(REMOVE_RECURSE ${KATALOG})
uruchom(wyjscie ${CPACK} -G DEB -B ${KATALOG} --config ${BUDOWA}/CPackConfig.cmake)
file(GLOB paczki ${KATALOG}/*.deb)
list(LENGTH paczki ile)
if(NOT ile EQUAL 1)
  message(FATAL_ERROR "cpack made ${ile} packages: ${paczki}\n${wyjscie}")
endif()

uruchom(zawartosc ${DPKG_DEB} -c ${paczki})
message("${zawartosc}")
pliki_instalacji(oczekiwane)
foreach(plik IN LISTS oczekiwane)
  if(NOT zawartosc MATCHES " \\./usr/${plik}\n")
    message(FATAL_ERROR "the package lacks /usr/${plik}")
  endif()
endforeach()

# A second run, a second later, gives the same bytes.
execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1.1)
uruchom(wyjscie ${CPACK} -G DEB -B ${KATALOG}/drugi --config ${BUDOWA}/CPackConfig.cmake)
file(GLOB drugi ${KATALOG}/drugi/*.deb)
file(SHA256 ${paczki} skrot)
file(SHA256 ${drugi} skrot_drugiego)
message("sha256 ${skrot}\nsha256 ${skrot_drugiego}")
if(NOT skrot STREQUAL skrot_drugiego)
  message(FATAL_ERROR "two runs of cpack gave different packages")
endif()

uruchom(opis ${DPKG_DEB} -f ${paczki} Section Description)
if(NOT opis MATCHES "^Section: education\n" OR opis MATCHES ";")
  message(FATAL_ERROR "${opis}")
endif()

uruchom(nazwa ${DPKG_DEB} -f ${paczki} Package Version)
if(NOT nazwa STREQUAL "Package: trofeusz\nVersion: ${WERSJA}\n")
  message(FATAL_ERROR "not trofeusz ${WERSJA}:\n${nazwa}")
endif()
uruchom(zalezy ${DPKG_DEB} -f ${paczki} Depends)
uruchom(poleca ${DPKG_DEB} -f ${paczki} Recommends)
message("Depends: ${zalezy}Recommends: ${poleca}")
string(REGEX MATCHALL "[a-z0-9][a-z0-9.+-]+" zalezy "${zalezy}")
foreach(biblioteka libqt6widgets6 libjpeg62-turbo libc6 fonts-wine)
  if(NOT biblioteka IN_LIST zalezy)
    message(FATAL_ERROR "the package does not depend on ${biblioteka}")
  endif()
endforeach()
if("qt6-translations-l10n" IN_LIST zalezy OR NOT poleca STREQUAL "qt6-translations-l10n\n")
  message(FATAL_ERROR "Qt's Polish texts are not only recommended")
endif()
