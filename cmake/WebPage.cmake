# Programs as web pages (the browser's build).

# Makes `target` a program of a web page: Qt's own settings for a program in a page (its entry
# function, the runtime's exported calls, embind, the platform plugin), and asyncify, through
# which every wait hands the page back to the browser. The saved stack must hold the deepest
# wait: a handler's modal wait inside the toolkit's event delivery. BARE leaves asyncify out,
# for a plain Qt program that never waits.
function(poteperia_web_program target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "BARE" "" "")
  if(NOT arg_BARE)
    target_link_options(${target} PRIVATE
      -Os
      "SHELL:-s ASYNCIFY=1"
      "SHELL:-s ASYNCIFY_STACK_SIZE=262144")
  endif()
  qt_finalize_target(${target})
endfunction()

# Writes the page `file` (packaging/web/page.html.in) for `program`, titled `title`; with
# SOUND the page waits for the player's first click or key, as browsers start sound only then;
# with GAME_FILES it puts the game folder's pictures and sounds into the program's files;
# ARGUMENTS are the program's command line.
function(poteperia_web_page file program title)
  cmake_parse_arguments(PARSE_ARGV 3 arg "SOUND;GAME_FILES" "" "ARGUMENTS")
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
