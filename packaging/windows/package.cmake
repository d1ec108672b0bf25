# Included by packaging/CMakeLists.txt for Windows builds. The game folder on Windows: the programs as desktop programs with their icons, version and manifest,
# the IPA fonts for a Windows without the Japanese fonts, Qt's libraries, plugins and Japanese
# translation and the MinGW runtime, beside the pictures and sounds that every platform ships.

find_program(POTEPERIA_ICOTOOL icotool REQUIRED)  # icoutils
set(_icons_dir "${CMAKE_BINARY_DIR}/layout/icons")
set(_description_poteperia "ぽてぺりあ")
set(_description_ppAlbum "ぽてぺりあ アルバム")
set(_icon_files)
foreach(_program poteperia ppAlbum)
  set(_icon_file "${CMAKE_CURRENT_BINARY_DIR}/${_program}.ico")
  # Small sizes as pictures, the large one compressed, as Windows' own icons are kept.
  add_custom_command(OUTPUT "${_icon_file}"
    COMMAND "${POTEPERIA_ICOTOOL}" -c -o "${_icon_file}"
            "${_icons_dir}/${_program}-16.png" "${_icons_dir}/${_program}-32.png"
            "${_icons_dir}/${_program}-48.png" -r "${_icons_dir}/${_program}-256.png"
    DEPENDS "${_icons_dir}/${_program}-16.png" "${_icons_dir}/${_program}-32.png"
            "${_icons_dir}/${_program}-48.png" "${_icons_dir}/${_program}-256.png"
    VERBATIM)
  list(APPEND _icon_files "${_icon_file}")
  set(_description "${_description_${_program}}")
  set(_manifest_file "${CMAKE_CURRENT_BINARY_DIR}/${_program}.manifest")
  configure_file("${CMAKE_CURRENT_LIST_DIR}/program.manifest.in" "${_manifest_file}" @ONLY)
  configure_file("${CMAKE_CURRENT_LIST_DIR}/program.rc.in" "${CMAKE_CURRENT_BINARY_DIR}/${_program}.rc" @ONLY)
  target_sources(${_program} PRIVATE "${CMAKE_CURRENT_BINARY_DIR}/${_program}.rc")
  set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/${_program}.rc"
    TARGET_DIRECTORY ${_program} PROPERTIES OBJECT_DEPENDS "${_icon_file};${_manifest_file}")
  set_target_properties(${_program} PROPERTIES WIN32_EXECUTABLE ON)
endforeach()
add_custom_target(windows_icons DEPENDS ${_icon_files})
add_dependencies(windows_icons assets)
add_dependencies(poteperia windows_icons)
add_dependencies(ppAlbum windows_icons)

# The IPA fonts were made with the widths of the fonts the layouts name; their licence lets
# them travel with the game.
install(FILES ${POTEPERIA_SHIPPED_FONTS} DESTINATION fonts)
install(FILES /usr/share/doc/fonts-ipafont-gothic/copyright
        DESTINATION fonts RENAME IPA_Font_License.txt)

# Qt: the plugins the programs load, the Japanese words of its message boxes (the file is the
# same on every platform), and qt.conf, which makes the game folder Qt's prefix.
get_target_property(_qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(_qt_bin "${_qt_core_dll}" DIRECTORY)
get_filename_component(_qt_prefix "${_qt_bin}" DIRECTORY)
set(_plugins
  "${_qt_prefix}/plugins/platforms/qwindows.dll"
  "${_qt_prefix}/plugins/styles/qwindowsvistastyle.dll")
install(FILES "${_qt_prefix}/plugins/platforms/qwindows.dll" DESTINATION platforms)
install(FILES "${_qt_prefix}/plugins/styles/qwindowsvistastyle.dll" DESTINATION styles)
install(FILES "${POTEPERIA_QT_JAPANESE}" DESTINATION translations)
install(FILES "${CMAKE_CURRENT_LIST_DIR}/qt.conf" DESTINATION .)

# The libraries: read from what the programs, the sound module and the plugins import, followed
# to the end. What is neither Qt's nor MinGW's must be on deploy.cmake's list of Windows' own.
execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE _libstdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(_mingw_runtime "${_libstdcxx}" DIRECTORY)
install(CODE "
  set(POTEPERIA_DEPLOY_PROGRAMS \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/poteperia.exe;\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/ppAlbum.exe\")
  set(POTEPERIA_DEPLOY_LIBRARIES \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/poteperia_sound.dll\")
  set(POTEPERIA_DEPLOY_MODULES \"${_plugins}\")
  set(POTEPERIA_DEPLOY_INSTALLED_MODULES \"platforms/qwindows.dll;styles/qwindowsvistastyle.dll\")
  set(POTEPERIA_DEPLOY_DIRECTORIES \"${_qt_bin};${_mingw_runtime};/usr/${MINGW_TRIPLE}/lib\")
  set(POTEPERIA_DEPLOY_OBJDUMP \"${CMAKE_OBJDUMP}\")
  set(POTEPERIA_DEPLOY_STRIP \"${CMAKE_STRIP}\")
  set(POTEPERIA_DEPLOY_LINKS \"${CMAKE_BINARY_DIR}/deploy-lowercase\")
")
install(SCRIPT "${CMAKE_CURRENT_LIST_DIR}/deploy.cmake")

set(CPACK_GENERATOR "ZIP;NSIS64")
set(CPACK_PACKAGE_FILE_NAME "poteperia-${PROJECT_VERSION}-windows")
# The zip unpacks into a folder of its own; the installer puts the files into the folder the
# player picks (its generator refuses the setting).
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_LIST_DIR}/cpack-options.cmake")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "poteperia")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "poteperia")
set(CPACK_NSIS_PACKAGE_NAME "ぽてぺりあ")
set(CPACK_NSIS_DISPLAY_NAME "ぽてぺりあ ${PROJECT_VERSION}")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY ".")
# The game and the album in the Start menu; both start in the game's folder, where they find
# their pictures and sounds.
set(CPACK_PACKAGE_EXECUTABLES "poteperia;ぽてぺりあ;ppAlbum;ぽてぺりあ アルバム")
set(CPACK_NSIS_INSTALLED_ICON_NAME "poteperia.exe")
set(CPACK_NSIS_MUI_ICON "${CMAKE_CURRENT_BINARY_DIR}/poteperia.ico")
set(CPACK_NSIS_MUI_UNIICON "${CMAKE_CURRENT_BINARY_DIR}/poteperia.ico")
set(CPACK_NSIS_URL_INFO_ABOUT "${POTEPERIA_HOMEPAGE}")
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# A 64-bit installer, as the game it carries (it then runs where the game can, and writes to
# the 64-bit folders and registry); Unicode, or Windows reads its texts in the system's code page.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
# Windows keeps a running program's files from being written or removed: an install or an
# uninstall while the game or the album runs would leave a folder half replaced or half
# removed. Both first try to open the two programs for writing, and while that fails ask the
# player to close them (a silent run gives up at once, with status 4), before anything is
# changed. Only then does the installer run the uninstaller of an earlier install, so that the
# new files replace the old ones and nothing of the old install stays. (CPack's own removal of
# an earlier install runs before any of this, and says only "Uninstall failed." when the
# earlier uninstaller refuses.)
string(APPEND CPACK_NSIS_DEFINES [=[

!macro PoteperiaProgramsClosed
  programs_closed_retry:
  ClearErrors
  IfFileExists "$INSTDIR\poteperia.exe" 0 programs_closed_album
  FileOpen $R0 "$INSTDIR\poteperia.exe" a
  IfErrors programs_closed_running
  FileClose $R0
  programs_closed_album:
  IfFileExists "$INSTDIR\ppAlbum.exe" 0 programs_closed_done
  FileOpen $R0 "$INSTDIR\ppAlbum.exe" a
  IfErrors programs_closed_running
  FileClose $R0
  Goto programs_closed_done
  programs_closed_running:
  MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "ぽてぺりあ（ゲームまたはアルバム）が起動しています。$\n$\n閉じてから「再試行」を押してください。「キャンセル」で何も変えずに終わります。" /SD IDCANCEL IDRETRY programs_closed_retry
  SetErrorLevel 4
  Quit
  programs_closed_done:
!macroend

!macro PoteperiaReplaceEarlierInstall
  ReadRegStr $R1 HKLM "Software\Microsoft\Windows\CurrentVersion\Uninstall\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@" "UninstallString"
  StrCmp $R1 "" earlier_install_done
  StrCpy $R2 $R1 1 0
  StrCmp $R2 '"' 0 +2
  StrCpy $R1 $R1 "" 1
  StrCpy $R2 $R1 1 -1
  StrCmp $R2 '"' 0 +2
  StrCpy $R1 $R1 -1
  IfFileExists "$R1" 0 earlier_install_done
  StrLen $R3 "\Uninstall.exe"
  StrCpy $R2 $R1 -$R3
  ; Run in its folder, not copied away, so that the install waits for it.
  ExecWait '"$R1" /S _?=$R2' $R3
  StrCmp $R3 "0" earlier_install_done
  MessageBox MB_OK|MB_ICONSTOP "前にインストールしたぽてぺりあを削除できませんでした（$R3）。$\n$R2" /SD IDOK
  SetErrorLevel 5
  Quit
  earlier_install_done:
!macroend
]=])
string(CONFIGURE "${CPACK_NSIS_DEFINES}" CPACK_NSIS_DEFINES @ONLY)
# CPack writes the settings into a CMake file of its own, which reads them again.
string(REPLACE "\\" "\\\\" CPACK_NSIS_DEFINES "${CPACK_NSIS_DEFINES}")
string(REPLACE "\"" "\\\"" CPACK_NSIS_DEFINES "${CPACK_NSIS_DEFINES}")
set(CPACK_NSIS_EXTRA_PREINSTALL_COMMANDS
    "!insertmacro PoteperiaProgramsClosed\n  !insertmacro PoteperiaReplaceEarlierInstall")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "!insertmacro PoteperiaProgramsClosed")
