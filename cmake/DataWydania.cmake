# SPDX-License-Identifier: MIT
# The release, from the one place that holds it: the top entry of debian/changelog, which
# dpkg-buildpackage reads as well and which every checkout and source tarball carries.
#   TROFEUSZ_DEB_WERSJA         the entry's version, <project version>-<Debian revision>
#   TROFEUSZ_DEB_REWIZJA        its Debian revision
#   TROFEUSZ_DATA_WYDANIA       its date, YYYY-MM-DD in UTC: the AppStream release, the manual pages
#   TROFEUSZ_SOURCE_DATE_EPOCH  every time inside the packages: SOURCE_DATE_EPOCH where the build
#                               sets it (dpkg-buildpackage sets it to this entry's time), else the
#                               entry's time
include_guard(GLOBAL)

set(TROFEUSZ_CHANGELOG ${PROJECT_SOURCE_DIR}/debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TROFEUSZ_CHANGELOG})
file(STRINGS ${TROFEUSZ_CHANGELOG} _trofeusz_wpis ENCODING UTF-8)
set(_trofeusz_naglowek "")
set(_trofeusz_stopka "")
foreach(wiersz IN LISTS _trofeusz_wpis)
  if(NOT _trofeusz_naglowek AND wiersz MATCHES "^[a-z0-9]")
    set(_trofeusz_naglowek "${wiersz}")
  elseif(_trofeusz_naglowek AND wiersz MATCHES "^ -- ")
    set(_trofeusz_stopka "${wiersz}")
    break()
  endif()
endforeach()

if(NOT _trofeusz_naglowek MATCHES "^trofeusz \\(([^ ()-]+)-([^ ()-]+)\\) ")
  message(FATAL_ERROR "${TROFEUSZ_CHANGELOG}: the top entry '${_trofeusz_naglowek}' is not "
                      "'trofeusz (<version>-<revision>) ...'")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "${TROFEUSZ_CHANGELOG}: the top entry is for ${CMAKE_MATCH_1}, the project "
                      "is ${PROJECT_VERSION}: a release needs its entry (dch -v ${PROJECT_VERSION}-1)")
endif()
set(TROFEUSZ_DEB_REWIZJA ${CMAKE_MATCH_2})
set(TROFEUSZ_DEB_WERSJA ${PROJECT_VERSION}-${TROFEUSZ_DEB_REWIZJA})

# The trailer's date, as RFC 5322 writes it: " -- Name <mail>  Tue, 22 Dec 2026 00:00:00 +0000".
set(_trofeusz_miesiace Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
if(NOT _trofeusz_stopka MATCHES
   ">  [A-Z][a-z][a-z], +([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) ([-+])([0-9][0-9])([0-9][0-9])$")
  message(FATAL_ERROR "${TROFEUSZ_CHANGELOG}: no date in the top entry's trailer "
                      "'${_trofeusz_stopka}'")
endif()
list(FIND _trofeusz_miesiace ${CMAKE_MATCH_2} m)
math(EXPR m "${m} + 1")
# Days since 1970-01-01 of a date in the proleptic Gregorian calendar (years counted from March,
# so that the leap day ends a year).
set(y ${CMAKE_MATCH_3})
if(m LESS_EQUAL 2)
  math(EXPR y "${y} - 1")
  math(EXPR m "${m} + 9")
else()
  math(EXPR m "${m} - 3")
endif()
math(EXPR dni "${y} * 365 + ${y} / 4 - ${y} / 100 + ${y} / 400 + (153 * ${m} + 2) / 5
               + ${CMAKE_MATCH_1} - 1 - 719468")
math(EXPR strefa "${CMAKE_MATCH_7}1 * (${CMAKE_MATCH_8} * 3600 + ${CMAKE_MATCH_9} * 60)")
math(EXPR TROFEUSZ_CZAS_WYDANIA "${dni} * 86400 + ${CMAKE_MATCH_4} * 3600 + ${CMAKE_MATCH_5} * 60
                                 + ${CMAKE_MATCH_6} - ${strefa}")
unset(y)
unset(m)
unset(dni)
unset(strefa)

if("$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
  set(TROFEUSZ_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  set(TROFEUSZ_SOURCE_DATE_EPOCH ${TROFEUSZ_CZAS_WYDANIA})
endif()
# string(TIMESTAMP) reads SOURCE_DATE_EPOCH; the rest of the configure keeps the packages' time.
set(ENV{SOURCE_DATE_EPOCH} ${TROFEUSZ_CZAS_WYDANIA})
string(TIMESTAMP TROFEUSZ_DATA_WYDANIA "%Y-%m-%d" UTC)
set(ENV{SOURCE_DATE_EPOCH} ${TROFEUSZ_SOURCE_DATE_EPOCH})
