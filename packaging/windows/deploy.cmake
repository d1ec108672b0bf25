# Copies into the installed game folder every library that the programs, the sound module and
# the Qt plugins import, found in the given folders (Qt's and MinGW's) and followed to the
# end. An import found nowhere there must be on the list of Windows' own libraries below:
# anything else stops the install, naming it.
# Windows names libraries without regard to case, and the lookup below asks for each import in
# lower case; on this case-sensitive file system Qt6Core.dll is then not found. The folders'
# libraries are offered under lower-case links in the folder POTEPERIA_DEPLOY_LINKS names, in
# the build tree (an install script's current binary folder is the folder it is run from), and
# installed from the files they name.
if(NOT IS_ABSOLUTE "${POTEPERIA_DEPLOY_LINKS}")
  message(FATAL_ERROR "POTEPERIA_DEPLOY_LINKS must name a folder of the build tree")
endif()
set(_links "${POTEPERIA_DEPLOY_LINKS}")
file(REMOVE_RECURSE "${_links}")
file(MAKE_DIRECTORY "${_links}")
foreach(_directory IN LISTS POTEPERIA_DEPLOY_DIRECTORIES)
  file(GLOB _dlls LIST_DIRECTORIES false "${_directory}/*.dll" "${_directory}/*.DLL")
  foreach(_dll IN LISTS _dlls)
    get_filename_component(_name "${_dll}" NAME)
    string(TOLOWER "${_name}" _name)
    if(NOT EXISTS "${_links}/${_name}")
      file(CREATE_LINK "${_dll}" "${_links}/${_name}" SYMBOLIC)
    endif()
  endforeach()
endforeach()

set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM "windows+pe")
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL "objdump")
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND "${POTEPERIA_DEPLOY_OBJDUMP}")
file(GET_RUNTIME_DEPENDENCIES
  EXECUTABLES ${POTEPERIA_DEPLOY_PROGRAMS}
  LIBRARIES ${POTEPERIA_DEPLOY_LIBRARIES}
  MODULES ${POTEPERIA_DEPLOY_MODULES}
  DIRECTORIES "${_links}"
  PRE_EXCLUDE_REGEXES "^api-ms-" "^ext-ms-"
  RESOLVED_DEPENDENCIES_VAR _found
  UNRESOLVED_DEPENDENCIES_VAR _system)

# The libraries of Windows 10 and 11 themselves that the programs, Qt and MinGW's runtime may
# import. Wine's folder of system libraries is no guide: it also holds libraries that a clean
# Windows lacks (vcruntime140, msvcp140, d3dx9_43), which the game would then miss there.
set(_windows_dlls
  advapi32 authz comdlg32 d3d11 d3d9 dwmapi dxgi gdi32 imm32 kernel32 mpr msvcrt netapi32
  ole32 oleaut32 shcore shell32 shlwapi user32 userenv uxtheme version winmm ws2_32 wtsapi32)
set(_unknown)
foreach(_dll IN LISTS _system)
  string(TOLOWER "${_dll}" _name)
  string(REGEX REPLACE "\\.dll$" "" _name "${_name}")
  list(FIND _windows_dlls "${_name}" _windows)  # IN_LIST needs a policy an install script lacks
  if(_windows EQUAL -1)
    list(APPEND _unknown "${_dll}")
  endif()
endforeach()
if(_unknown)
  message(FATAL_ERROR "Libraries imported but neither Qt's, MinGW's nor on the list of "
                      "Windows' own: ${_unknown}")
endif()
# Qt's and MinGW's libraries come with their debugging symbols, which players do not need: the
# runtime alone is 23 MB with them, 2 MB without.
set(_copies)
foreach(_library IN LISTS _found)
  # The file under its own name, not the link.
  file(READ_SYMLINK "${_library}" _file)
  file(INSTALL "${_file}" DESTINATION "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  get_filename_component(_name "${_file}" NAME)
  list(APPEND _copies "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${_name}")
endforeach()
foreach(_module IN LISTS POTEPERIA_DEPLOY_INSTALLED_MODULES)
  list(APPEND _copies "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${_module}")
endforeach()
foreach(_copy IN LISTS _copies)
  execute_process(COMMAND "${POTEPERIA_DEPLOY_STRIP}" --strip-unneeded "${_copy}"
                  RESULT_VARIABLE _stripped)
  if(NOT _stripped EQUAL 0)
    message(FATAL_ERROR "Cannot strip ${_copy}")
  endif()
endforeach()
list(LENGTH _found _count)
message(STATUS "Libraries deployed: ${_count}")
