// The monster database file: its layout, the in-memory image that holds it,
// the one open from the load to the save, loading it whole, writing it back in
// place, and decoding record names.
#pragma once

#include <cstddef>

#include "platform/files.h"

// The file's name, in the current folder.
constexpr char kDatabaseFileName[] = "MONSTERS.DBS";

// MonsterRecord, as far as the tool uses it: 663 bytes, with the name at
// offset 0 (48 bytes) and the six magic-resistance values at offset 374 (one
// unsigned byte each); the other 609 bytes are carried unchanged.
constexpr std::size_t kRecordSize = 663;
constexpr std::size_t kNameOffset = 0;
constexpr std::size_t kNameSize = 48;
constexpr std::size_t kResistanceOffset = 374;
constexpr std::size_t kResistanceCount = 6;

// File layout: a 4-byte header that is carried unchanged, then 595 records
// with no gaps, 394489 bytes in all.
constexpr std::size_t kHeaderSize = 4;
constexpr std::size_t kRecordCount = 595;
constexpr std::size_t kExpectedFileSize = kHeaderSize + kRecordCount * kRecordSize;

// Record i is held in a file of at least 4 + 663 * i + 380 bytes, its
// resistances and all before them; a file too short to hold one is none
// of the game's.
constexpr std::size_t kSmallestFileSize = kHeaderSize + kResistanceOffset + kResistanceCount;

// The number of records that a file of that length holds whole enough to
// rescale.
std::size_t heldRecordCount(std::size_t length);

// Four bytes more than the expected file, so that reading a file of the
// expected size ends at its end, and a read that fills the image shows a
// file too large to handle.
constexpr std::size_t kImageSize = kExpectedFileSize + 4;

// The largest file the tool takes.
constexpr std::size_t kLargestFileSize = kImageSize - 1;

// The in-memory copy of the file; image offset equals file offset.
struct DatabaseImage {
    unsigned char bytes[kImageSize];
    std::size_t bytesLoaded;  // bytes read from the file, and so written back
};

// The one image of the run.
extern DatabaseImage databaseImage;

// The longest name formed from the file's: "<name>.orig.tmp", and its zero.
constexpr std::size_t kNameRoom = sizeof kDatabaseFileName + sizeof ".orig.tmp" - 1;

// The file while it is open: its handle, and its name as the folder has it,
// which every message from the open on names.
struct DatabaseFile {
    FileHandle handle;
    char name[kNameRoom];
};

// Finds the file's name as the folder has it: the one entry that is
// MONSTERS.DBS but for ASCII case, where there is no MONSTERS.DBS.
void findDatabaseName(char (&name)[kNameRoom]);

// The names of the original kept beside the file, "<name>.orig", and of
// the temporary file it is made in, "<name>.orig.tmp".
void keptNameOf(const char* name, char (&kept)[kNameRoom]);
void temporaryNameOf(const char* name, char (&temporary)[kNameRoom]);

// Prints that opening the file of that name failed, with the system's
// error number, and on a terminal what to do about it.
void reportOpenFailure(const char* name, int error);

enum class Access {
    kUpdate,  // to change it: held alone
    kRead,    // to read it: held shared with other readers
};

// Opens the file, for update never creating or truncating it, and waits for
// it to be free of any other run of the tool that changes it, so that no
// change is lost to a run that loaded the file before this one saved it,
// and no reader sees it half written; a file renamed over it meanwhile is
// the one opened. Returns false after printing the message of a failure.
bool openDatabase(DatabaseFile& file, Access access);

// Reads the file into the image, whose bytes past the file's end are zero.
// Returns false after printing the one message of a failure, such as a file
// too large for the image.
bool loadDatabase(const DatabaseFile& file, DatabaseImage& image);

// Decodes a name field: non-zero bytes are kept, a single zero byte is
// skipped and two zero bytes in a row end the name, so text stored as byte
// pairs comes out one byte per character. Returns a zero-terminated string
// in a static buffer that the next call overwrites.
const char* decodeRecordName(const unsigned char* field, std::size_t length);
