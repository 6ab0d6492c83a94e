// An independent model of what the tool does to a database, for expected
// results: the rewritten bytes and the report, computed from first
// principles rather than with the tool's code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "bytes.h"

// The file's layout, as the tests know it: a 4-byte header, then 595
// records of 663 bytes, each with its six resistances at offset 374.
constexpr size_t kTestHeaderSize = 4;
constexpr size_t kTestRecordSize = 663;
constexpr size_t kTestResistanceOffset = 374;
constexpr size_t kTestRecordCount = 595;
constexpr size_t kTestFileSize = kTestHeaderSize + kTestRecordCount * kTestRecordSize;

// Where record i begins in the file.
constexpr size_t recordOffset(size_t i) {
    return kTestHeaderSize + i * kTestRecordSize;
}

// Where record i's six resistances are.
constexpr size_t valuesOffset(size_t i) {
    return recordOffset(i) + kTestResistanceOffset;
}

// The least length of a file that holds records records: all the bytes up
// to the end of the last one's resistances.
constexpr size_t lengthHolding(size_t records) {
    return recordOffset(records - 1) + kTestResistanceOffset + 6;
}

// The records a file holds.
size_t heldRecords(const Bytes& file);

// The file as the tool should leave it after a run at percent.
Bytes expectedFile(const Bytes& file, int percent);

// The report lines, CR LF each, for a run at percent on file.
std::string expectedReport(const Bytes& file, int percent);

// The report lines, CR LF each, of a restore at percent of kept over now: one
// for each record that both hold, with the name as kept has it, the values
// now, then those put back.
std::string expectedRestoreReport(const Bytes& now, const Bytes& kept, int percent);

// The line of a report, without its line break, that begins with the index
// given; empty when there is none.
std::string reportLineOf(const std::string& report, int index);

// A name field as the report shows it: byte pairs collapsed, ended by two
// zero bytes or by a "#".
std::string shownName(const unsigned char* field);

// A name field as decoded, before any "#" is cut.
std::string decodedName(const unsigned char* field);

// The first records written from after, the rest as in before: a write part made.
Bytes partlyWritten(const Bytes& before, const Bytes& after, size_t records);

// CRC-32C a bit at a time, from its polynomial.
std::uint32_t crc32cBitByBit(const unsigned char* bytes, size_t length);

// The journal that a write of after over before leaves beside the file whose
// identity the system gives as volume and index.
Bytes expectedJournal(std::uint64_t volume, std::uint64_t index, const Bytes& before, const Bytes& after);
