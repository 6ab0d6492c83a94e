// The monster database file in its folder: its names, the one open from the
// load to the save, held against other runs, and loading it whole.
#pragma once

#include <cstddef>

#include "platform/files.h"
#include "records.h"

// The file's name, in the current folder.
constexpr char kDatabaseFileName[] = "MONSTERS.DBS";

// The longest name formed from the file's: "<name>.journal.tmp", and its zero.
constexpr std::size_t kNameRoom = sizeof kDatabaseFileName + sizeof ".journal.tmp" - 1;

// The names in the folder that the tool uses: the file's as the folder has
// it, the original's kept beside it, "<name>.orig", and the temporary's
// that the original is made in, "<name>.orig.tmp"; the journal of a write,
// "<name>.journal", and the temporary it is made in, "<name>.journal.tmp".
struct FileNames {
    char file[kNameRoom];
    char kept[kNameRoom];
    char temporary[kNameRoom];
    char journal[kNameRoom];
    char journalTemporary[kNameRoom];
};

// Finds the file's name as the folder has it, the one entry that is
// MONSTERS.DBS but for ASCII case where there is no MONSTERS.DBS, and makes
// the others from it. Returns how many such entries there are, as
// findFileName does: more than one where none was taken.
int findFileNames(FileNames& names);

// The file while it is open: its handle, and its names as they were found
// for the open, which every message from the open on names.
struct DatabaseFile {
    FileHandle handle;
    FileNames names;
};

// Prints that opening the file of that name failed, with the system's
// error number, and on a terminal what to do about it.
void reportOpenFailure(const char* name, int error);

enum class Access {
    kUpdate,  // to change it: held alone
    kRead,    // to read it: held shared with other readers
};

// Finds the names again and opens the file, never creating or truncating it,
// once no other run changes it, so that no change is lost and none is seen
// half made; a file renamed over it meanwhile is the one opened. False after
// printing the message of a failure.
bool openDatabase(DatabaseFile& file, Access access);

// Names a file made whole and synced under temporary, without replacing
// anything, and syncs the folder, so that the name lasts; a failure leaves
// neither name behind. Returns the system's error number, 0 on success.
int nameWhenWhole(const char* temporary, const char* name);

// Reads an open file from its start into the image, as much as it holds,
// the bytes past what was read all zero. Returns the system's error number,
// 0 on success.
int readIntoImage(FileHandle handle, DatabaseImage& image);

// Reads the file into the image, whose bytes past the file's end are zero;
// an image filled to its end holds only the front of a file too large.
// Returns false after printing the one message of a failure.
bool loadDatabase(const DatabaseFile& file, DatabaseImage& image);
