# The AppStream data: valid for appstreamcli without the network, and launching the menu entry
# that the install lays out.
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
