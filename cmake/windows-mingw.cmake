# The project's cross build for Windows: MinGW-w64 with Qt for MinGW, as
# packaging/windows/build-qt-mingw.sh makes it (POTEPERIA_QT_MINGW names another), and the
# build machine's Qt for the tools that run during the build (moc, rcc).
include("${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake")

if(NOT POTEPERIA_QT_MINGW AND DEFINED ENV{POTEPERIA_QT_MINGW})
  set(POTEPERIA_QT_MINGW "$ENV{POTEPERIA_QT_MINGW}")
endif()
if(NOT POTEPERIA_QT_MINGW)
  if(DEFINED ENV{POTEPERIA_CACHE})
    set(_cache "$ENV{POTEPERIA_CACHE}")
  elseif(DEFINED ENV{XDG_CACHE_HOME})
    set(_cache "$ENV{XDG_CACHE_HOME}/poteperia")
  else()
    set(_cache "$ENV{HOME}/.cache/poteperia")
  endif()
  file(GLOB _built LIST_DIRECTORIES true "${_cache}/qt-*-mingw")
  if(_built)
    list(GET _built -1 POTEPERIA_QT_MINGW)
  endif()
endif()
if(NOT EXISTS "${POTEPERIA_QT_MINGW}/lib/cmake/Qt6")
  message(FATAL_ERROR "No Qt for MinGW found (looked for '${POTEPERIA_QT_MINGW}'): make it with "
                      "packaging/windows/build-qt-mingw.sh, or name it in POTEPERIA_QT_MINGW.")
endif()
# Also read by the configure checks, which run this file again.
set(ENV{POTEPERIA_QT_MINGW} "${POTEPERIA_QT_MINGW}")
list(APPEND CMAKE_FIND_ROOT_PATH "${POTEPERIA_QT_MINGW}")
list(APPEND CMAKE_PREFIX_PATH "${POTEPERIA_QT_MINGW}")
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
# Test programs are listed and run through Wine, with Qt's and MinGW's libraries found there.
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/../packaging/windows/wine-run.sh")
