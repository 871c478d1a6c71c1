# SPDX-License-Identifier: MIT
# TROFEUSZ_SOURCE_DATE_EPOCH: the moment every dated file of the build carries (the release date
# in the AppStream data and the changelog, the times inside the .deb), so that two builds of the
# same sources give the same bytes. SOURCE_DATE_EPOCH when set, else the time of the last commit,
# else the date of this version's release.
include_guard(GLOBAL)

if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(TROFEUSZ_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE TROFEUSZ_SOURCE_DATE_EPOCH
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
  if(NOT TROFEUSZ_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    set(TROFEUSZ_SOURCE_DATE_EPOCH 1797897600)  # 2026-12-22, the release of 1.0.0
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${TROFEUSZ_SOURCE_DATE_EPOCH})
endif()
# string(TIMESTAMP) reads SOURCE_DATE_EPOCH.
string(TIMESTAMP TROFEUSZ_DATA_WYDANIA "%Y-%m-%d" UTC)
string(TIMESTAMP TROFEUSZ_DATA_RFC2822 "%a, %d %b %Y %H:%M:%S +0000" UTC)
