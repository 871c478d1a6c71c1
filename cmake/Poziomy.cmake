# SPDX-License-Identifier: MIT
# The suite's tiers, as ctest's labels: `ctest -L unit` answers in seconds, `ctest -LE slow` runs
# all but the slowest, `ctest -L window` the offscreen windows alone. Every test has at least one.
#   unit       no window, no platform plugin, no outside tool: the rules, the font's choice, the
#              decoder, the build-time data
#   window     windows on Qt's offscreen platform, checked against the facts in tests/fakty
#   pixels     fingerprints of whole windows' pixels, which hold for one Qt and one set of fonts:
#              elsewhere they report themselves skipped
#   x11        the program on an X server of its own, seen and driven from outside
#   a11y       a real screen reader's client (AT-SPI) on a session bus of its own
#   wayland    the program under a Wayland compositor
#   packaging  the install, the .deb, the desktop files and resources, each with its own tools
#   chroot     a clean Debian chroot of its own (debootstrap, pbuilder, piuparts), as root
#   configure  a CMake configure of the whole project, as another machine would run it
#   windows    what only the Windows build has, under Wine
#   bench      the benchmarks' smoke runs
#   slow       anything that takes more than about 10 s, besides its own tier
#   web        every test of the browser build (under node or in headless Chromium), besides its
#              own tier
#
# trofeusz_labels(<test>... LABELS <label>...)
function(trofeusz_labels)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "LABELS")
  if(NOT arg_UNPARSED_ARGUMENTS OR NOT arg_LABELS)
    message(FATAL_ERROR "trofeusz_labels(<test>... LABELS <label>...)")
  endif()
  if(EMSCRIPTEN)
    list(APPEND arg_LABELS web)
  endif()
  set_tests_properties(${arg_UNPARSED_ARGUMENTS} PROPERTIES LABELS "${arg_LABELS}")
endfunction()
