# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the posix-thread compilers, which
# Qt needs). TROFEUSZ_MINGW_PREFIX names the folder holding Qt, libjpeg-turbo and GoogleTest built
# for Windows (scripts/windows-toolchain makes it); it joins the find roots so that only Windows
# libraries are found, never the host's.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${_mingw}-windres)
set(CMAKE_ASM_NASM_COMPILER nasm)

# Given with -D or in the environment on the first configure; kept in the cache after it.
if(NOT TROFEUSZ_MINGW_PREFIX AND DEFINED ENV{TROFEUSZ_MINGW_PREFIX})
  set(TROFEUSZ_MINGW_PREFIX "$ENV{TROFEUSZ_MINGW_PREFIX}" CACHE PATH
      "Folder of Qt, libjpeg-turbo and GoogleTest built for Windows")
endif()
# try_compile projects read this file again; they need the same roots.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TROFEUSZ_MINGW_PREFIX)

set(CMAKE_FIND_ROOT_PATH /usr/${_mingw} ${TROFEUSZ_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
