# Copies into the installed game folder every library that the programs, the sound module and
# the Qt plugins import, found in the given folders (Qt's and MinGW's) and followed to the
# end. An import found nowhere there must be one of Windows' own libraries, which Wine keeps a
# copy of: anything else stops the install, naming it.
set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM "windows+pe")
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL "objdump")
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND "${POTEPERIA_DEPLOY_OBJDUMP}")
file(GET_RUNTIME_DEPENDENCIES
  EXECUTABLES ${POTEPERIA_DEPLOY_PROGRAMS}
  LIBRARIES ${POTEPERIA_DEPLOY_LIBRARIES}
  MODULES ${POTEPERIA_DEPLOY_MODULES}
  DIRECTORIES ${POTEPERIA_DEPLOY_DIRECTORIES}
  PRE_EXCLUDE_REGEXES "^api-ms-" "^ext-ms-"
  RESOLVED_DEPENDENCIES_VAR _found
  UNRESOLVED_DEPENDENCIES_VAR _system)

set(_wine_dlls /usr/lib/x86_64-linux-gnu/wine/x86_64-windows)
set(_unknown)
foreach(_dll IN LISTS _system)
  string(TOLOWER "${_dll}" _name)
  if(NOT EXISTS "${_wine_dlls}/${_name}")
    list(APPEND _unknown "${_dll}")
  endif()
endforeach()
if(_unknown)
  message(FATAL_ERROR "Libraries imported but found neither with Qt, MinGW nor Windows: ${_unknown}")
endif()
foreach(_library IN LISTS _found)
  file(INSTALL "${_library}" DESTINATION "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
endforeach()
list(LENGTH _found _count)
message(STATUS "Libraries deployed: ${_count}")
