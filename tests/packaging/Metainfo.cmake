# SPDX-License-Identifier: MIT
# The AppStream data: valid for appstreamcli without the network, launching the menu entry that
# the install lays out, and its screenshot the committed one, of the size it states.
include(${CMAKE_CURRENT_LIST_DIR}/Wspolne.cmake)
wymagaj(APPSTREAMCLI appstreamcli)
if(POMIN)
  return()
endif()

uruchom(uwagi ${APPSTREAMCLI} validate --no-net ${METAINFO})
message("${uwagi}")

file(READ ${METAINFO} tresc)
foreach(czesc "<id>${ID}</id>" "<launchable type=\"desktop-id\">${ID}.desktop</launchable>"
        "<binary>${PLIK}</binary>" "<content_rating type=\"oars-1.1\""
        "<display_length compare=\"ge\">" "<summary>" "<description>"
        "<project_license>MIT</project_license>" "<release version=\"${WERSJA}\" date=\"20")
  string(FIND "${tresc}" "${czesc}" gdzie)
  if(gdzie LESS 0)
    message(FATAL_ERROR "${METAINFO} has no ${czesc}")
  endif()
endforeach()

# A home page, and the screenshot published there, only where one is configured: no placeholder.
if(NOT STRONA)
  if(tresc MATCHES "<url|<screenshot|example\\.")
    message(FATAL_ERROR "${METAINFO} names a page that was not configured:\n${tresc}")
  endif()
  return()
endif()
string(FIND "${tresc}" "<url type=\"homepage\">${STRONA}</url>" gdzie)
if(gdzie LESS 0)
  message(FATAL_ERROR "${METAINFO} has no home page ${STRONA}")
endif()
rozmiar_png(${ZRZUT} w h)
if(NOT tresc MATCHES "<image type=\"source\" width=\"${w}\" height=\"${h}\">[^<]*/zrzuty/okno-testu.png</image>")
  message(FATAL_ERROR "the screenshot is ${w} x ${h}; the AppStream data says otherwise")
endif()
