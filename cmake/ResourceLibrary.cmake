# SPDX-License-Identifier: MIT
include_guard(GLOBAL)

# trofeusz_resource_library(<name> PREFIX <prefix> FILES <file>...), once Qt6 Core is found: an
# INTERFACE target that compiles <file>... into any program linking it, at :<prefix>/<file name>
# (or the file's QT_RESOURCE_ALIAS, set in the calling directory). The rcc objects travel to each
# executable on its link line; inside the static `app` archive nothing would reference them and
# the linker would drop them, and the pictures with them.
# Format 1 of the resource tree stores no file times (2 and 3 store each file's modification time,
# which a checkout sets to the moment of the clone): the same sources give the same program,
# whatever times their files have and whatever SOURCE_DATE_EPOCH the build step sees.
function(trofeusz_resource_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PREFIX" "FILES")
  add_library(${name}_rcc OBJECT)
  target_link_libraries(${name}_rcc PRIVATE Qt6::Core)
  qt_add_resources(${name}_rcc ${name} PREFIX "${arg_PREFIX}" FILES ${arg_FILES}
                   OPTIONS --format-version 1)
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE ${name}_rcc $<TARGET_OBJECTS:${name}_rcc>)
endfunction()
