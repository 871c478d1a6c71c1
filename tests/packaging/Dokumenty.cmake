# SPDX-License-Identifier: MIT
# What the package tells its users beside the program: debian/copyright names the AppStream data's
# licence as the AppStream data itself does (its metadata_license, CC0-1.0) and the project's as
# its project_license (MIT, for everything else), and NEWS has the project's version, in Polish
# and in English.
set(copyright ${ZRODLA}/debian/copyright)
file(READ ${copyright} tekst)
file(READ ${METAINFO} metainfo)
# The stanzas, each ending at a blank line.
string(REGEX REPLACE "\n\n+" ";" stanze "${tekst}")
set(metainfo_stanza "")
set(gwiazdka "")
foreach(stanza IN LISTS stanze)
  if(stanza MATCHES "(^|\n)Files:[^\n]*packaging/trofeusz\\.metainfo\\.xml\\.in")
    set(metainfo_stanza "${stanza}")
  elseif(stanza MATCHES "(^|\n)Files: \\*\n")
    set(gwiazdka "${stanza}")
  endif()
endforeach()
foreach(para "metainfo_stanza;metadata_license" "gwiazdka;project_license")
  list(GET para 0 zmienna)
  list(GET para 1 element)
  if(NOT metainfo MATCHES "<${element}>([^<]+)</${element}>")
    message(FATAL_ERROR "${METAINFO} has no ${element}")
  endif()
  set(licencja "${CMAKE_MATCH_1}")
  if(NOT "${${zmienna}}" MATCHES "\nLicense: ${licencja}(\n|$)")
    message(FATAL_ERROR "${copyright}: no Files stanza of licence ${licencja} (the AppStream "
                        "data's ${element}) where it should be:\n${${zmienna}}")
  endif()
  string(FIND "${tekst}" "\nLicense: ${licencja}\n " tresc)
  if(tresc LESS 0)
    message(FATAL_ERROR "${copyright} has no stand-alone License: ${licencja} paragraph")
  endif()
endforeach()

file(READ ${ZRODLA}/NEWS news)
foreach(czesc "\nTrofeusz ${WERSJA}\n" "\nPo polsku\n" "\nIn English\n")
  string(FIND "${news}" "${czesc}" gdzie)
  if(gdzie LESS 0)
    string(STRIP "${czesc}" czesc)
    message(FATAL_ERROR "NEWS has no line '${czesc}'")
  endif()
endforeach()
