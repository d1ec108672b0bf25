#pragma once

#include <QByteArray>
#include <QString>
#include <span>

namespace testing_support {

// The ways a file of the game folder can be spoiled.
enum class FileFault {
  Missing,
  Empty,
  HeaderCut,   // ends inside its headers
  ContentCut,  // the headers are whole, the pixels or samples they declare are not
  NotAFile,    // text in place of a picture or a sound
  Folder,      // a folder with the file's name
  HugeSize,    // the headers declare a size beyond reason (60000 x 60000 pixels)
  Unreadable,  // no read permission
};

inline constexpr FileFault kAllFileFaults[] = {
    FileFault::Missing,  FileFault::Empty,  FileFault::HeaderCut, FileFault::ContentCut,
    FileFault::NotAFile, FileFault::Folder, FileFault::HugeSize,  FileFault::Unreadable,
};

const char* FaultName(FileFault fault);

// Replaces `name` in the current folder, whose sound content is `good`, by its spoiled form.
void Spoil(const QString& name, const QByteArray& good, FileFault fault);
// Puts the sound content back.
void Restore(const QString& name, const QByteArray& good);

// For the unreadable case inside a death test's child: the super-user reads files whatever
// their permissions, so the child goes on as the unprivileged user. Returns false when that
// is impossible.
bool RunAsUnprivilegedUser();

// The folder that holds the tests' game folders: made afresh under the system's temporary
// folder, where the unprivileged user can reach it wherever the build lies (a clone in a home
// folder of mode 700 is out of its reach, and every file would then read as missing). Removed
// when the test program ends; a death test's child finds its parent's through the environment.
QString TestFoldersRoot();

// Copies into the tests' folder what a child running as the unprivileged user needs from the
// build, which may lie out of its reach like the sources: the sound module found in
// `moduleFolder`, and the leak checker's suppressions file, named again in the environment
// that the death tests' children inherit. Once per test program; call it in the parent.
void ShareBuildWithUnprivilegedUser(const QString& moduleFolder);

// Where ShareBuildWithUnprivilegedUser put the sound module.
QString SharedModuleFolder();

// Whether the current user can reach what a test's child reads: the current folder by its
// full path (as the programs name their files), the shared sound module and the suppressions
// file. When it cannot, says so on standard error: the test cannot be made here, which says
// nothing about the game.
bool ReachesWhatTheTestReads();

// A short PCM sound file.
QByteArray WavFile(int samples = 2205);

}  // namespace testing_support
