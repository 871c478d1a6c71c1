# SPDX-License-Identifier: MIT
# DaneAutora: who made the program, as the author window shows it, fixed when the program is built.
# Each setting is a cache variable; give it at configure time, for instance
#   cmake --preset release -DImieNazwisko="Anna Nowak" -DZdjecie=/path/to/photo.jpg
# The texts are one line of UTF-8 each, without control characters (tabs and line breaks
# included); anything else stops the configure step with the setting's name. Zdjecie must be a
# regular file of at most 1 MiB, a baseline JPEG of 110 x 130 pixels with three 8-bit components,
# that the program's own decoder takes without a warning; anything else stops the configure step,
# or the build (app/pictures/SprawdzZdjecie.cpp), with a message saying what is wrong. Its path
# may hold no semicolon and no line break.
#
# Target dane_autora gives:
#   #include "DaneAutora.h"   (made in ${CMAKE_BINARY_DIR}/generated)
#     namespace DaneAutora { ImieNazwisko, Adres, Email, Strona1, Strona2, Strona3: char arrays
#                            holding the settings' bytes; Zdjecie: ":/autor/zdjecie.jpg" }
#   the photograph as the Qt resource :/autor/zdjecie.jpg
include_guard(GLOBAL)
find_package(Qt6 6.2 REQUIRED COMPONENTS Core)
include(${CMAKE_CURRENT_LIST_DIR}/DaneAutoraTools.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ResourceLibrary.cmake)

set(ImieNazwisko "Jan Kowalski" CACHE STRING "Author's full name")
set(Adres "ul. Przykładowa 1, 00-001 Warszawa" CACHE STRING "Author's postal address")
set(Email "autor@example.org" CACHE STRING "Author's e-mail address")
set(Strona1 "www.example.org" CACHE STRING "First web address")
set(Strona2 "www.example.com" CACHE STRING "Second web address")
set(Strona3 "www.example.net" CACHE STRING "Third web address")
set(Zdjecie "${PROJECT_SOURCE_DIR}/assets/autor.jpg" CACHE FILEPATH
    "Author's photograph: baseline JPEG, 110 x 130 pixels, 3 components of 8 bits")

foreach(tekst IN ITEMS ImieNazwisko Adres Email Strona1 Strona2 Strona3)
  trofeusz_check_text(${tekst})
endforeach()
trofeusz_check_photo("${Zdjecie}")
# A photograph replaced under the same name is checked again before it is compiled in.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${Zdjecie}")
# The resource compiler reads its file list as XML, so it gets a copy under a plain name: an & or
# < in the photograph's path is then no markup.
set(TROFEUSZ_ZDJECIE_KOPIA "${CMAKE_BINARY_DIR}/generated/autor/zdjecie.jpg")
file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/generated/autor")
file(COPY_FILE "${Zdjecie}" "${TROFEUSZ_ZDJECIE_KOPIA}" ONLY_IF_DIFFERENT)

trofeusz_write_author_header("${CMAKE_BINARY_DIR}/generated/DaneAutora.h")
set_source_files_properties("${TROFEUSZ_ZDJECIE_KOPIA}" PROPERTIES QT_RESOURCE_ALIAS zdjecie.jpg)
trofeusz_resource_library(dane_autora_zdjecie PREFIX /autor FILES "${TROFEUSZ_ZDJECIE_KOPIA}")
add_library(dane_autora INTERFACE)
target_include_directories(dane_autora INTERFACE ${CMAKE_BINARY_DIR}/generated)
target_link_libraries(dane_autora INTERFACE dane_autora_zdjecie)
