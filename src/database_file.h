// The monster database in its folder: its names, its one locked open, its load.
#pragma once

#include <cstddef>

#include "platform/files.h"
#include "records.h"

constexpr char kDatabaseFileName[] = "MONSTERS.DBS";

// The longest name formed from the file's: "<name>.journal.tmp", and its zero.
constexpr std::size_t kNameRoom = sizeof kDatabaseFileName + sizeof ".journal.tmp" - 1;

// The file's name as the folder has it, and "<name>.orig", ".orig.tmp", ".journal" and ".journal.tmp".
struct FileNames {
    char file[kNameRoom];
    char kept[kNameRoom];
    char temporary[kNameRoom];
    char journal[kNameRoom];
    char journalTemporary[kNameRoom];
};

// As findFileName finds the file's name, and returns.
int findFileNames(FileNames& names);

// The open file, with its names as they were found for the open.
struct DatabaseFile {
    FileHandle handle;
    FileNames names;
};

enum class Access {
    kUpdate,  // to change it: held alone
    kRead,    // to read it: held shared with other readers
};

// Finds the names again, as they may have changed, and opens the file once no other run changes it; a file
// renamed over it meanwhile is the one opened. False after printing the failure.
bool openDatabase(DatabaseFile& file, Access access);

// Names a file made whole under temporary, replacing nothing, and syncs the folder; a failure leaves neither.
int nameWhenWhole(const char* temporary, const char* name);

// As much as the image holds, the bytes past what was read all zero.
int readIntoImage(FileHandle handle, DatabaseImage& image);

// An image filled to its end holds the front of a file too large. False after printing the failure.
bool loadDatabase(const DatabaseFile& file, DatabaseImage& image);
