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
        "<binary>${PLIK}</binary>" "<content_rating type=\"oars-1.1\"" "<screenshot type=\"default\">"
        "<display_length compare=\"ge\">" "<summary>" "<description>")
  string(FIND "${tresc}" "${czesc}" gdzie)
  if(gdzie LESS 0)
    message(FATAL_ERROR "${METAINFO} has no ${czesc}")
  endif()
endforeach()

rozmiar_png(${ZRZUT} w h)
if(NOT tresc MATCHES "<image type=\"source\" width=\"${w}\" height=\"${h}\">[^<]*/zrzuty/okno-testu.png</image>")
  message(FATAL_ERROR "the screenshot is ${w} x ${h}; the AppStream data says otherwise")
endif()
