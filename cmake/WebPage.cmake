# Programs as web pages (the browser's build).

# Makes `target` a program of a web page, in the two builds the page chooses from
# (packaging/web/loader.js): `target` itself, linked with asyncify, for every browser, and
# `target`_jspi (`target`-jspi.js and .wasm beside it), the same code linked with JSPI, for the
# browsers that have it (WebAssembly.Suspending). Both let every wait hand the page back to the
# browser: asyncify by instrumenting the code on every way to a wait (nearly all of it, in
# programs that wait inside their handlers), JSPI by suspending in the engine without it, which
# makes the program a third smaller. The benchmarks' bare pages are made the same way, so that
# each engine's floor is linked as the game it gets. Both get Qt's own settings for a program in
# a page (its entry function, named `target`_entry in both, the runtime's exported calls,
# embind, the platform plugin) and are optimised for size.
function(poteperia_web_program target)
  # The twin gets the target's own sources (from wherever it was made) and libraries; the
  # layout pictures that the toolkit's resource compiler makes for the target are made again.
  get_target_property(_sources ${target} SOURCES)
  get_target_property(_source_dir ${target} SOURCE_DIR)
  get_target_property(_libraries ${target} LINK_LIBRARIES)
  get_target_property(_output_dir ${target} RUNTIME_OUTPUT_DIRECTORY)
  set(_own "")
  set(_pictures OFF)
  foreach(_source IN LISTS _sources)
    if(_source MATCHES "qrc_layout_pictures")
      set(_pictures ON)
    elseif(NOT _source MATCHES "^\\$<")
      cmake_path(ABSOLUTE_PATH _source BASE_DIRECTORY "${_source_dir}")
      list(APPEND _own "${_source}")
    else()
      list(APPEND _own "${_source}")
    endif()
  endforeach()
  add_executable(${target}_jspi ${_own})
  target_link_libraries(${target}_jspi PRIVATE ${_libraries})
  if(_pictures)
    poteperia_add_layout_pictures(${target}_jspi)
  endif()
  set_target_properties(${target}_jspi PROPERTIES
    OUTPUT_NAME "${target}-jspi"
    QT_WASM_EXPORT_NAME "${target}_entry")
  if(_output_dir)
    set_target_properties(${target}_jspi PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${_output_dir}")
  endif()

  # The saved stack must hold the deepest wait: a handler's modal wait inside the toolkit's
  # event delivery.
  target_link_options(${target} PRIVATE
    -Os
    "SHELL:-s ASYNCIFY=1"
    "SHELL:-s ASYNCIFY_STACK_SIZE=262144")
  # Qt names its wake-up as a suspending call too, which JSPI cannot call from the browser's
  # callbacks (a timer, a paint): only the wait itself suspends. Given after Qt's own list (as a
  # library item, which comes last on the command line), so that it replaces it. The calls
  # through the runtime's exception wrappers (invoke_*) never suspend: every wait is on the main
  # function's stack, and no handler runs inside the toolkit's delivery (ui/wasm/EventLoopWasm.cpp).
  target_link_options(${target}_jspi PRIVATE -Os "SHELL:-s JSPI=1"
    "SHELL:-s ASYNCIFY_IGNORE_INDIRECT=1")
  target_link_libraries(${target}_jspi PRIVATE "-sASYNCIFY_IMPORTS=qt_asyncify_suspend_js")
  # The pictures are BMP and PNG, which Qt's GUI library reads itself; the image format plugins
  # (GIF, ICO, JPEG) would only add half a megabyte to every page.
  qt_import_plugins(${target} EXCLUDE_BY_TYPE imageformats)
  qt_import_plugins(${target}_jspi EXCLUDE_BY_TYPE imageformats)
  qt_finalize_target(${target})
  qt_finalize_target(${target}_jspi)
endfunction()

# Writes the page `file` (packaging/web/page.html.in) for `program`, titled `title`; with
# SOUND the page waits for the player's first click or key, as browsers start sound only then;
# with GAME_FILES it puts the game folder's pictures and sounds into the program's files, and
# with PICTURES_LATER the pictures only once the program has started (a program reading them
# through the layer's files waits for one still on its way); ARGUMENTS are the program's
# command line.
function(poteperia_web_page file program title)
  cmake_parse_arguments(PARSE_ARGV 3 arg "SOUND;GAME_FILES;PICTURES_LATER" "" "ARGUMENTS")
  set(POTEPERIA_WEB_PICTURES_LATER false)
  if(arg_PICTURES_LATER)
    set(POTEPERIA_WEB_PICTURES_LATER true)
  endif()
  set(POTEPERIA_WEB_PROGRAM "${program}")
  set(POTEPERIA_WEB_TITLE "${title}")
  set(POTEPERIA_WEB_SOUND false)
  if(arg_SOUND)
    set(POTEPERIA_WEB_SOUND true)
  endif()
  set(POTEPERIA_WEB_ARGUMENTS "")
  foreach(_argument IN LISTS arg_ARGUMENTS)
    string(APPEND POTEPERIA_WEB_ARGUMENTS "\"${_argument}\", ")
  endforeach()
  string(REGEX REPLACE ", $" "" POTEPERIA_WEB_ARGUMENTS "${POTEPERIA_WEB_ARGUMENTS}")
  set(_shipped "")
  if(arg_GAME_FILES)
    get_property(_shipped GLOBAL PROPERTY POTEPERIA_SHIPPED_FILES)
  endif()
  set(POTEPERIA_WEB_FILES "")
  foreach(_shipped_file IN LISTS _shipped)
    get_filename_component(_name "${_shipped_file}" NAME)
    string(APPEND POTEPERIA_WEB_FILES "\"${_name}\", ")
  endforeach()
  string(REGEX REPLACE ", $" "" POTEPERIA_WEB_FILES "${POTEPERIA_WEB_FILES}")
  configure_file("${PROJECT_SOURCE_DIR}/packaging/web/page.html.in" "${file}" @ONLY)
endfunction()
