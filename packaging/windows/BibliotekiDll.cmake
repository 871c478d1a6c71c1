# Run by cmake --install: puts next to the program every DLL that it and its plugins load, found
# by file(GET_RUNTIME_DEPENDENCIES) in the build's DLL folders; what resolves among Wine's own
# Windows DLLs is the system's and stays out.
#   DLL_DIRS, SYSTEM_DLLS, EXECUTABLES, MODULES, NAMES_DIR, STRIP are set by packaging/windows.
# With --strip (as cpack installs), the DLLs and plugins lose their symbols as the exe does.
set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND "${OBJDUMP}")

# The import tables name DLLs in any case and CMake looks them up in lower case, as Windows
# would; on Linux Qt6Core.dll is found through a lower-case link to it.
file(REMOVE_RECURSE "${NAMES_DIR}")
file(MAKE_DIRECTORY "${NAMES_DIR}")
foreach(dir IN LISTS DLL_DIRS)
  file(GLOB dlls "${dir}/*.dll")
  foreach(dll IN LISTS dlls)
    get_filename_component(name "${dll}" NAME)
    string(TOLOWER "${name}" name)
    if(NOT EXISTS "${NAMES_DIR}/${name}")
      file(CREATE_LINK "${dll}" "${NAMES_DIR}/${name}" SYMBOLIC)
    endif()
  endforeach()
endforeach()

file(GET_RUNTIME_DEPENDENCIES
  EXECUTABLES ${EXECUTABLES}
  MODULES ${MODULES}
  DIRECTORIES "${NAMES_DIR}" "${SYSTEM_DLLS}"
  PRE_EXCLUDE_REGEXES "^api-ms-" "^ext-ms-"
  POST_EXCLUDE_REGEXES "^${SYSTEM_DLLS}/"
  RESOLVED_DEPENDENCIES_VAR found
  UNRESOLVED_DEPENDENCIES_VAR missing
  CONFLICTING_DEPENDENCIES_PREFIX conflicting)
if(missing)
  message(FATAL_ERROR "DLLs found nowhere: ${missing}")
endif()
foreach(dll IN LISTS found)
  get_filename_component(dll "${dll}" REALPATH)
  file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}" TYPE SHARED_LIBRARY FILES "${dll}")
endforeach()
if(CMAKE_INSTALL_DO_STRIP)
  file(GLOB_RECURSE dlls "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/*.dll")
  foreach(dll IN LISTS dlls)
    execute_process(COMMAND "${STRIP}" --strip-unneeded "${dll}" COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endif()
