# SPDX-License-Identifier: MIT
# trofeusz_debian_field(<out> <field>): the field of the binary package in debian/control, taken
# as dpkg-gencontrol takes it: from the package's stanza, else from the source stanza; its
# continuation lines joined with line breaks, each without its leading blank. The .deb that cpack
# makes takes its section, dependencies and description from there, so that it and
# dpkg-buildpackage's package say the same.
include_guard(GLOBAL)

function(trofeusz_debian_field out field)
  set(plik ${PROJECT_SOURCE_DIR}/debian/control)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${plik})
  file(STRINGS ${plik} wiersze ENCODING UTF-8)
  # The source stanza runs up to the Package field, the one binary package's stanza from there.
  set(stanza zrodlowy)
  set(w_polu FALSE)
  set(zrodlowy "")
  set(binarny "")
  foreach(wiersz IN LISTS wiersze)
    if(wiersz MATCHES "^Package:")
      set(stanza binarny)
    endif()
    if(wiersz MATCHES "^#")
      continue()
    elseif(wiersz MATCHES "^${field}: *(.*)$")
      set(w_polu TRUE)
      set(${stanza} "${CMAKE_MATCH_1}")
    elseif(w_polu AND wiersz MATCHES "^ (.*)$")
      string(APPEND ${stanza} "\n${CMAKE_MATCH_1}")
    else()
      set(w_polu FALSE)
    endif()
  endforeach()
  if(binarny STREQUAL "")
    set(binarny "${zrodlowy}")
  endif()
  set(${out} "${binarny}" PARENT_SCOPE)
endfunction()
