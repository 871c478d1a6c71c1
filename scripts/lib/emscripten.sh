# shellcheck shell=bash
# Debian's emscripten as our builds use it (sourced by scripts/web-toolchain and scripts/web).
# Its cache comes prebuilt and frozen, so no EM_CONFIG is needed; what it needs with the machine's
# node 20 is acorn from Debian's node modules and node's own fetch off, which emscripten's
# generated loader would otherwise take for a browser's.
export NODE_PATH=/usr/share/nodejs
export NODE_OPTIONS=--no-experimental-fetch
emscripten_toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
# emcmake's own emulator passes node a flag that node 20 removed (configure's checks then read
# garbage: SIZEOF_SIZE_T 9), so every configure names node itself.
emscripten_cmake=(-DCMAKE_TOOLCHAIN_FILE="$emscripten_toolchain"
  -DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/node)
