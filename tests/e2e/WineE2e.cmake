# The whole-program plays of the Windows build under Wine (label wine-plays): the game folder
# laid out by the install rules that the zip uses, played by the same scripts as on Linux, with
# the X tools they need built for the build machine.

include(ExternalProject)
# The window logger, built by the build machine's compiler beside the plays' output folders,
# where desktop.sh looks for it.
ExternalProject_Add(e2e_host_tools
  SOURCE_DIR "${CMAKE_CURRENT_SOURCE_DIR}"
  BINARY_DIR "${CMAKE_CURRENT_BINARY_DIR}/host-tools"
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
             "-DCMAKE_RUNTIME_OUTPUT_DIRECTORY=${CMAKE_CURRENT_BINARY_DIR}"
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS "${CMAKE_CURRENT_BINARY_DIR}/window_maps")

# The client area of a window as Windows reports it (Wine draws some frames inside the X
# window); a program on its own, without the MinGW runtime's libraries.
add_executable(client_area ClientArea.cpp)
target_link_options(client_area PRIVATE -static)
set_target_properties(client_area PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")

# A stand-in for Windows' UI Automation library, installed into the screen reader's play's
# prefix: it logs what the programs tell a screen reader. On its own too, and named as the
# library it stands in for.
add_library(uia_log SHARED UiaLog.cpp UiaLog.def)
target_link_libraries(uia_log PRIVATE oleaut32)
target_link_options(uia_log PRIVATE -static)
set_target_properties(uia_log PROPERTIES
  PREFIX ""
  OUTPUT_NAME uiautomationcore
  RUNTIME_OUTPUT_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")

# The game folder as a player unpacks it: programs, Qt's and MinGW's libraries, plugins, fonts,
# pictures and sounds, and nothing found through WINEPATH.
set(_wine_game "${CMAKE_CURRENT_BINARY_DIR}/wine-game")
add_test(NAME wine-plays.game_folder
  COMMAND bash -c "rm -rf \"$1\" && \"$2\" --install \"$3\" --prefix \"$1\""
          game_folder "${_wine_game}" "${CMAKE_COMMAND}" "${CMAKE_BINARY_DIR}")
set_tests_properties(wine-plays.game_folder PROPERTIES
  FIXTURES_SETUP wine_game
  LABELS wine-plays
  TIMEOUT 120)

# The album with a clock that can stand still (HeldAlbum.cpp), for the album's play.
add_executable(ppalbum_held HeldAlbum.cpp)
target_link_libraries(ppalbum_held PRIVATE ppalbum_lib)
poteperia_add_layout_pictures(ppalbum_held)

# Under Wine a start takes a few seconds more, and each play boots a Wine prefix of its own
# (about 10 s); the bounds are those of the Linux plays with room for that.
foreach(_play opening school_years endings album file_faults file_faults_endings)
  add_test(NAME wine-plays.${_play}
    COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/${_play}.sh" "${_wine_game}"
            "${CMAKE_CURRENT_BINARY_DIR}/${_play}"
            $<$<STREQUAL:${_play},album>:$<TARGET_FILE:ppalbum_held>>)
  set_tests_properties(wine-plays.${_play} PROPERTIES
    FIXTURES_REQUIRED wine_game
    LABELS wine-plays
    RUN_SERIAL TRUE
    TIMEOUT 400)
endforeach()
set_tests_properties(wine-plays.endings wine-plays.file_faults_endings PROPERTIES TIMEOUT 700)

# The game on a Windows display scaled to 125, 150 and 200 % (LogPixels 120, 144, 192), one
# row per scale.
foreach(_percent 125 150 200)
  math(EXPR _whole "${_percent} / 100")
  math(EXPR _hundredths "${_percent} % 100")
  add_test(NAME wine-plays.scaling_${_percent}
    COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/scaling.sh" "${_wine_game}"
            "${CMAKE_CURRENT_BINARY_DIR}/scaling_${_percent}" "${_whole}.${_hundredths}")
  set_tests_properties(wine-plays.scaling_${_percent} PROPERTIES
    FIXTURES_REQUIRED wine_game
    LABELS wine-plays
    RUN_SERIAL TRUE
    TIMEOUT 400)
endforeach()

# A whole game and the album from the keyboard, with the stand-in for the UI Automation library
# logging what a Windows screen reader would be told.
add_test(NAME wine-plays.screen_reader
  COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/screen_reader_uia.sh" "${_wine_game}"
          "${CMAKE_CURRENT_BINARY_DIR}/screen_reader_uia")
set_tests_properties(wine-plays.screen_reader PROPERTIES
  FIXTURES_REQUIRED wine_game
  LABELS wine-plays
  RUN_SERIAL TRUE
  TIMEOUT 700)
