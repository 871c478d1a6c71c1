# SPDX-License-Identifier: MIT
# trofeusz_windows_resource(<file>): app/trofeusz.rc.in configured into <file>, the author's name
# written as resource-script text.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/ZapisUstawien.cmake)

function(trofeusz_windows_resource file)
  set(TROFEUSZ_ICON_ICO ${PROJECT_SOURCE_DIR}/assets/trofeusz.ico)
  trofeusz_rc_text(TROFEUSZ_RC_AUTOR "${ImieNazwisko}")
  configure_file(${PROJECT_SOURCE_DIR}/app/trofeusz.rc.in ${file} @ONLY)
endfunction()
