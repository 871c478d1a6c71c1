# The Windows build made on Linux: where its DLLs come from, and how CTest runs its programs.
#   TROFEUSZ_WINDOWS_DLL_DIRS  the folders holding every DLL that the programs load besides the
#                              system's own: Qt's bin (with libjpeg) and the MinGW runtime
#   wine-run                   in the build folder, the CMAKE_CROSSCOMPILING_EMULATOR: runs a
#                              program under Wine in a prefix of the build's own, headless
#   TROFEUSZ_QT_TLUMACZENIE    Qt's Polish texts: the Qt built for Windows has none of its own
#                              (they are a source package apart), and Debian's file is the same
#                              on every platform
find_package(Qt6 6.2 REQUIRED COMPONENTS Core)
get_target_property(_qt_core Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(_qt_bin "${_qt_core}" DIRECTORY)

set(TROFEUSZ_WINDOWS_DLL_DIRS "${_qt_bin}")
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE _dll OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${_dll}" OR NOT EXISTS "${_dll}")
    message(FATAL_ERROR "The MinGW runtime ${dll} is not found by ${CMAKE_CXX_COMPILER}")
  endif()
  get_filename_component(_dir "${_dll}" REALPATH)
  get_filename_component(_dir "${_dir}" DIRECTORY)
  list(APPEND TROFEUSZ_WINDOWS_DLL_DIRS "${_dir}")
endforeach()
find_package(JPEG REQUIRED)
set(_jpeg_lib "${JPEG_LIBRARY_RELEASE}")
if(NOT _jpeg_lib)
  set(_jpeg_lib "${JPEG_LIBRARY}")
endif()
get_filename_component(_jpeg_dir "${_jpeg_lib}" DIRECTORY)
get_filename_component(_jpeg_bin "${_jpeg_dir}/../bin" ABSOLUTE)
list(APPEND TROFEUSZ_WINDOWS_DLL_DIRS "${_jpeg_bin}")
list(REMOVE_DUPLICATES TROFEUSZ_WINDOWS_DLL_DIRS)

find_file(TROFEUSZ_QT_TLUMACZENIE qtbase_pl.qm PATHS /usr/share/qt6/translations
          NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH
          DOC "Qt's Polish texts, from Debian's qt6-translations-l10n")
if(NOT TROFEUSZ_QT_TLUMACZENIE)
  message(FATAL_ERROR "Qt's Polish texts are needed: scripts/install-deps installs "
                      "qt6-translations-l10n")
endif()

find_program(TROFEUSZ_WINE NAMES wine64 wine PATHS /usr/lib/wine /usr/lib64/wine
             DOC "Wine's 64-bit loader, which runs the Windows programs of the tests")
find_program(TROFEUSZ_WINESERVER NAMES wineserver64 wineserver PATHS /usr/lib/wine /usr/lib64/wine
             DOC "Wine's server")
find_path(TROFEUSZ_WINE_FONTS ms_sans_serif.ttf PATHS /usr/share/wine/fonts NO_CMAKE_FIND_ROOT_PATH
          DOC "fonts-wine's folder, linked into the test prefix's Fonts")

# Qt's offscreen platform on Windows reads fonts from one folder, through FreeType, with no
# aliases: given all of fonts-wine, the system sans that stands in for "MS Sans Serif" on scaled
# screens falls on one of its bitmap-only faces. The folder holds what the Linux runs see: the
# clone and the system sans, DejaVu Sans.
find_file(TROFEUSZ_SANS_TTF DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu
          NO_CMAKE_FIND_ROOT_PATH DOC "The sans of the offscreen runs under Wine")
find_file(TROFEUSZ_SANS_BOLD_TTF DejaVuSans-Bold.ttf PATHS /usr/share/fonts/truetype/dejavu
          NO_CMAKE_FIND_ROOT_PATH DOC "Its bold face")
set(WINE_RUN_FONTS "${CMAKE_BINARY_DIR}/offscreen-fonts")
file(REMOVE_RECURSE "${WINE_RUN_FONTS}")
file(MAKE_DIRECTORY "${WINE_RUN_FONTS}")
foreach(font "${TROFEUSZ_WINE_FONTS}/ms_sans_serif.ttf" "${TROFEUSZ_SANS_TTF}" "${TROFEUSZ_SANS_BOLD_TTF}")
  if(EXISTS "${font}")
    get_filename_component(name "${font}" NAME)
    file(CREATE_LINK "${font}" "${WINE_RUN_FONTS}/${name}" SYMBOLIC)
  endif()
endforeach()
string(REPLACE "/" "\\" WINE_RUN_FONTS "Z:${WINE_RUN_FONTS}")

if(TROFEUSZ_WINE AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  # Windows paths on Wine's drive Z:, which maps the whole file system.
  set(_winepath)
  foreach(dir IN LISTS TROFEUSZ_WINDOWS_DLL_DIRS)
    string(REPLACE "/" "\\" dir "Z:${dir}")
    list(APPEND _winepath "${dir}")
  endforeach()
  set(WINE_RUN_PATH "${_winepath}")
  set(WINE_RUN_PREFIX "${CMAKE_BINARY_DIR}/wine")
  configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                 WORLD_READ WORLD_EXECUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)
elseif(NOT TROFEUSZ_WINE)
  message(STATUS "Wine not found: the Windows programs are built but CTest cannot run them")
endif()
