# SPDX-License-Identifier: MIT
# Debian's own checker on the .deb, at its strictest: no error and no warning. Whatever else it
# says is printed; every info tag it may give has its reason written in packaging/CMakeLists.txt.
# The one tag that debian/trofeusz.lintian-overrides overrides, for the reason given there, is left
# out here too: cpack's package carries no lintian overrides.
include(${CMAKE_CURRENT_LIST_DIR}/Wspolne.cmake)
wymagaj(LINTIAN lintian)
wymagaj(DPKG_SHLIBDEPS dpkg-shlibdeps)
wymagaj(FILE_CMD file)
if(POMIN)
  return()
endif()

file(REMOVE_RECURSE ${KATALOG})
uruchom(wyjscie ${CPACK} -G DEB -B ${KATALOG} --config ${BUDOWA}/CPackConfig.cmake)
file(GLOB paczka ${KATALOG}/*.deb)
uruchom(uwagi ${LINTIAN} -I --pedantic --display-experimental
        --suppress-tags initial-upload-closes-no-bugs ${paczka})
message("${uwagi}")
string(REGEX MATCHALL "(^|\n)[EW]: [^\n]*" zle "${uwagi}")
if(zle)
  message(FATAL_ERROR "lintian:${zle}")
endif()
