# The Qt that the project's scripts build into the cache folder outside the clone, for a cross
# build: sets `variable` from itself, from the environment variable of the same name, or else to
# the newest `qt-*-SUFFIX` folder of the cache (POTEPERIA_CACHE, default ~/.cache/poteperia);
# stops with what to do when there is none. Also puts it into the environment, for the configure
# checks, which read the toolchain file again.
macro(poteperia_cached_qt variable suffix what script)
  if(NOT ${variable} AND DEFINED ENV{${variable}})
    set(${variable} "$ENV{${variable}}")
  endif()
  if(NOT ${variable})
    if(DEFINED ENV{POTEPERIA_CACHE})
      set(_cache "$ENV{POTEPERIA_CACHE}")
    elseif(DEFINED ENV{XDG_CACHE_HOME})
      set(_cache "$ENV{XDG_CACHE_HOME}/poteperia")
    else()
      set(_cache "$ENV{HOME}/.cache/poteperia")
    endif()
    file(GLOB _built LIST_DIRECTORIES true "${_cache}/qt-*-${suffix}")
    if(_built)
      list(GET _built -1 ${variable})
    endif()
  endif()
  if(NOT EXISTS "${${variable}}/lib/cmake/Qt6")
    message(FATAL_ERROR "No ${what} found (looked for '${${variable}}'): make it with "
                        "${script}, or name it in ${variable}.")
  endif()
  set(ENV{${variable}} "${${variable}}")
endmacro()
