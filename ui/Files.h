#pragma once

#include <string>
#include <string_view>

namespace ui {

// The folder the programs read their files from: the current folder.
std::string CurrentFolder();

// Full path of `name` in the current folder, or empty when there is none. An exact match
// wins; otherwise a name that differs only in letter case matches too, so that "EVE05.BMP"
// finds "eve05.bmp" on a case-sensitive file system.
std::string FindFile(std::string_view name);

bool FileExists(std::string_view name);

// This platform's executable file name for a program that the game names by its Windows
// file name: "ppAlbum.exe" is "ppAlbum" here (and stays "ppAlbum.exe" on Windows).
std::string ExecutableName(std::string_view windowsName);

// Full path of that program in the current folder (only there), or empty when it is missing,
// not executable or empty.
std::string FindProgram(std::string_view windowsName);

namespace detail {

// Whether this platform's file system finds a name in any letter case.
bool FileNamesIgnoreCase();

// Waits while the file `name` of the current folder is still on its way (in the browser, whose
// page fetches the pictures once the program has started); returns at once elsewhere.
void AwaitFile(std::string_view name);

}  // namespace detail

}  // namespace ui
