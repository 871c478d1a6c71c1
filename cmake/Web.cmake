# The browser build's programs (included from the top level where EMSCRIPTEN is set, after app/).
#   trofeusz_web_program(<target>)  links a program for the browser, as Qt links its own: the
#                                   runtime methods Qt's platform calls from JavaScript, the
#                                   memory Qt sizes its programs with, and the browser's own
#                                   file system in place of the host's (cmake/Emscripten.cmake)
# Trofeusz itself gets the font and Qt's Polish texts compiled in, at the paths where it looks for
# them, and the site laid out beside it (packaging/web); bench/web the baseline page.
find_package(Qt6 6.2 REQUIRED COMPONENTS Core)
# Runs a window test in headless Chromium (its CROSSCOMPILING_EMULATOR; tests/app/CMakeLists.txt).
find_program(TROFEUSZ_PYTHON3 python3 NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(TROFEUSZ_W_PRZEGLADARCE ${TROFEUSZ_PYTHON3} ${PROJECT_SOURCE_DIR}/tests/web/w-przegladarce.py)

function(trofeusz_web_program target)
  target_link_options(${target} PRIVATE
    "SHELL:-s EXPORTED_RUNTIME_METHODS=UTF16ToString,stringToUTF16" "SHELL:-s INITIAL_MEMORY=50MB"
    "SHELL:-s NODERAWFS=0")
endfunction()

find_file(TROFEUSZ_CZCIONKA_WINE ms_sans_serif.ttf PATHS /usr/share/wine/fonts
  NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH DOC "fonts-wine's clone of MS Sans Serif")
find_file(TROFEUSZ_QT_TLUMACZENIE qtbase_pl.qm PATHS /usr/share/qt6/translations
  NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH DOC "Qt's Polish texts, from Debian's qt6-translations-l10n")
if(NOT TROFEUSZ_CZCIONKA_WINE OR NOT TROFEUSZ_QT_TLUMACZENIE)
  message(FATAL_ERROR "The browser build compiles in fonts-wine's ms_sans_serif.ttf and Qt's "
                      "qtbase_pl.qm: scripts/install-deps web installs them")
endif()
# trofeusz_web_dane(<target>): the files a program linking `app` reads, in its own file system
# at the paths where it looks (the font where fonts-wine puts it, Qt's texts beside the program).
function(trofeusz_web_dane target)
  target_link_options(${target} PRIVATE
    "SHELL:--embed-file ${TROFEUSZ_CZCIONKA_WINE}@/usr/share/wine/fonts/ms_sans_serif.ttf"
    "SHELL:--embed-file ${TROFEUSZ_QT_TLUMACZENIE}@/translations/qtbase_pl.qm")
endfunction()
trofeusz_web_program(trofeusz)
trofeusz_web_dane(trofeusz)
add_subdirectory(packaging/web)
add_subdirectory(bench/web)
