# Building for the browser with Debian's emscripten, against the Qt built for WebAssembly by
# scripts/web-toolchain. TROFEUSZ_WEB_PREFIX names the folder holding that Qt, libjpeg-turbo and
# GoogleTest; Qt's own toolchain file takes it from there and loads emscripten's after it, so that
# only libraries built for the browser are found, never the host's.
if(NOT TROFEUSZ_WEB_PREFIX AND DEFINED ENV{TROFEUSZ_WEB_PREFIX})
  set(TROFEUSZ_WEB_PREFIX "$ENV{TROFEUSZ_WEB_PREFIX}" CACHE PATH
      "Folder of Qt, libjpeg-turbo and GoogleTest built for WebAssembly")
endif()
if(NOT EXISTS "${TROFEUSZ_WEB_PREFIX}/lib/cmake/Qt6/qt.toolchain.cmake")
  message(FATAL_ERROR "TROFEUSZ_WEB_PREFIX (\"${TROFEUSZ_WEB_PREFIX}\") holds no Qt for "
                      "WebAssembly: scripts/web builds one and names it")
endif()
# try_compile projects read this file again; they need the same prefix.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TROFEUSZ_WEB_PREFIX)

# Qt compares the emscripten it was built with to the one found as an SDK there.
set(ENV{EMSDK} "${TROFEUSZ_WEB_PREFIX}/emsdk")
set(QT_CHAINLOAD_TOOLCHAIN_FILE /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
# CTest and the configure checks run a program under node (emcmake's own emulator passes node a
# flag that node 20 removed); such a program reads and writes the host's files, as a native one
# would. The programs for the browser turn that off again (trofeusz_web_program in Web.cmake).
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/node ${CMAKE_CURRENT_LIST_DIR}/web-node.js
    CACHE STRING "Runs a program of the browser build under node")
include("${TROFEUSZ_WEB_PREFIX}/lib/cmake/Qt6/qt.toolchain.cmake")
list(APPEND CMAKE_FIND_ROOT_PATH "${TROFEUSZ_WEB_PREFIX}")
# C++ as everywhere else: emscripten leaves the catching of exceptions out unless asked, and a
# throw then ends the program (the question sets' range checks, the event loop's last net).
# Qt 6.4's link options turn catching off for every program; the setting given last holds, and
# the standard libraries come last on the link line.
set(CMAKE_CXX_FLAGS_INIT -fexceptions)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions -s NODERAWFS=1")
set(CMAKE_CXX_STANDARD_LIBRARIES_INIT "-s DISABLE_EXCEPTION_CATCHING=0")
