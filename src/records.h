// The monster database as the game lays it out, the image that holds it, and a record's name decoded.
#pragma once

#include <cstddef>

// MonsterRecord, as far as the tool uses it: 663 bytes, the name at offset 0 (48 bytes) and the six
// magic-resistance values at 374 (one unsigned byte each); the other 609 bytes are carried unchanged.
constexpr std::size_t kRecordSize = 663;
constexpr std::size_t kNameOffset = 0;
constexpr std::size_t kNameSize = 48;
constexpr std::size_t kResistanceOffset = 374;
constexpr std::size_t kResistanceCount = 6;

// File layout: a 4-byte header carried unchanged, then 595 records with no gaps, 394489 bytes in all.
constexpr std::size_t kHeaderSize = 4;
constexpr std::size_t kRecordCount = 595;
constexpr std::size_t kExpectedFileSize = kHeaderSize + kRecordCount * kRecordSize;

// Record i is held in a file of at least 4 + 663 * i + 380 bytes, its resistances and all before them;
// a file too short to hold one is none of the game's.
constexpr std::size_t kSmallestFileSize = kHeaderSize + kResistanceOffset + kResistanceCount;

// The number of records that a file of that length holds whole enough to rescale.
std::size_t heldRecordCount(std::size_t length);

// Where the record at index begins in the file, and where its six values do.
constexpr std::size_t recordAt(std::size_t index) {
    return kHeaderSize + index * kRecordSize;
}
constexpr std::size_t valuesAt(std::size_t index) {
    return recordAt(index) + kResistanceOffset;
}

// A file of up to three bytes more is loaded whole; one that fills the image is too large.
constexpr std::size_t kImageSize = kExpectedFileSize + 4;

// The largest file the tool takes.
constexpr std::size_t kLargestFileSize = kImageSize - 1;

// The in-memory copy of the file; image offset equals file offset.
struct DatabaseImage {
    unsigned char bytes[kImageSize];
    std::size_t bytesLoaded;  // bytes read from the file, and so written back
};

// A single zero byte is skipped and two in a row end the name, so text
// stored as byte pairs comes out one byte a character. Valid until the next call.
const char* decodeRecordName(const unsigned char* field, std::size_t length);
