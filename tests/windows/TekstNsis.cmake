# SPDX-License-Identifier: MIT
# The author's name as the installer's Add/Remove entry takes it (packaging/windows): each build
# setting is a string of the NSIS script and nothing else. Each row's text is escaped as
# trofeusz_nsis_text says, and makensis compiles it inside a WriteRegStr, where an unescaped
# quote would end the string and start a parameter more.
#   -DZRODLA=<source folder> -DKATALOG=<scratch folder>
include(${CMAKE_CURRENT_LIST_DIR}/../packaging/Wspolne.cmake)
include(${ZRODLA}/cmake/ZapisUstawien.cmake)
wymagaj(MAKENSIS makensis)
if(POMIN)
  return()
endif()
file(REMOVE_RECURSE ${KATALOG})
file(MAKE_DIRECTORY ${KATALOG})

# Each row: the setting, then the string as the script must hold it.
set(wiersze
  "Zażółć Gęślą-Jaźń" "Zażółć Gęślą-Jaźń"
  "Jan $INSTDIR Kowalski" "Jan $$INSTDIR Kowalski"
  "Anna \"Nowak\"" "Anna $\\\"Nowak$\\\""
  "x\" \"y\nDelete $WINDIR" "x$\\\" $\\\"y Delete $$WINDIR"
  "C:\\ścieżka\\$" "C:\\ścieżka\\$$")
set(skrypt "Unicode true\nOutFile \"${KATALOG}/nic.exe\"\nRequestExecutionLevel user\nSection\n")
while(wiersze)
  list(POP_FRONT wiersze tekst oczekiwany)
  trofeusz_nsis_text(napis "${tekst}")
  if(NOT napis STREQUAL oczekiwany)
    message(FATAL_ERROR "\"${tekst}\" came out as \"${napis}\", not \"${oczekiwany}\"")
  endif()
  string(APPEND skrypt "  WriteRegStr HKCU \"Software\\Trofeusz\" \"Publisher\" \"${napis}\"\n")
endwhile()
string(APPEND skrypt "SectionEnd\n")
# A byte-order mark: makensis takes the script as UTF-8 then, as it takes the installer's.
string(ASCII 239 187 191 bom)
file(WRITE ${KATALOG}/wydawca.nsi "${bom}${skrypt}")
uruchom(wyjscie ${MAKENSIS} -V2 ${KATALOG}/wydawca.nsi)
