// The monster database file: its layout, the in-memory image that holds it,
// loading it whole, writing it back in place, and decoding record names.
#pragma once

#include <cstddef>
#include <cstdio>

// File layout: a 4-byte header that is carried unchanged, then 595 records of
// 663 bytes each with no gaps, 394489 bytes in all.
constexpr std::size_t kHeaderSize = 4;
constexpr std::size_t kRecordCount = 595;
constexpr std::size_t kExpectedFileSize = kHeaderSize + kRecordCount * 663;

// MonsterRecord, as far as the tool uses it: the name at offset 0 (48 bytes),
// the six magic-resistance values at offset 374 (one unsigned byte each); the
// other 609 bytes are carried unchanged.
constexpr std::size_t kRecordSize = 663;
constexpr std::size_t kNameOffset = 0;
constexpr std::size_t kNameSize = 48;
constexpr std::size_t kResistanceOffset = 374;
constexpr std::size_t kResistanceCount = 6;

// Four bytes more than the expected file, so that reading a file of the
// expected size ends at its end, and a read that fills the image shows a
// file too large to handle.
constexpr std::size_t kImageSize = kExpectedFileSize + 4;

// The in-memory copy of the file; image offset equals file offset.
struct DatabaseImage {
    unsigned char bytes[kImageSize];
    std::size_t bytesLoaded;  // bytes read from the file, and so written back
};

// The one image of the run.
extern DatabaseImage databaseImage;

// Opens the file for reading, clears the image and reads the file into it.
// On success the read stream is left open in readStream for the caller to
// close after the rescaling; on a read failure it is left open too. Returns
// false after printing the one message of a failure.
bool loadDatabase(DatabaseImage& image, std::FILE*& readStream);

// Closes a stream opened by loadDatabase, if any, exactly once.
void closeDatabaseStream(std::FILE*& stream);

// Writes image.bytesLoaded bytes of the image over the file from its first
// byte, without creating or truncating it, waits until they are on the disk,
// and closes it. Returns false after printing the one message of a failure,
// including a failed final flush or sync.
bool saveDatabase(const DatabaseImage& image);

// Decodes a name field: non-zero bytes are kept, a single zero byte is
// skipped and two zero bytes in a row end the name, so text stored as byte
// pairs comes out one byte per character. Returns a zero-terminated string
// in a static buffer that the next call overwrites.
const char* decodeRecordName(const unsigned char* field, std::size_t length);
