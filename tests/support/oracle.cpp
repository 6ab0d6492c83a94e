/*
 * Works out from plain bytes what a run should leave and report. heldRecords bounds the loops over
 * records, so a file cut short is handled up to the last record whose values are complete. Files
 * and reports take their new values from the same scaled(), and names go through decodedName, then
 * shownName. expectedJournal uses partlyWritten to find out which kind of body a change needs.
 */
#include "oracle.h"

#include <algorithm>

namespace {

int scaled(int value, int percent) {
    // Multiplies before dividing, so the fraction is dropped once, at the end: 255 at 50 gives
    // 127, and 255 at 150 gives 382, held to 255 so that it fits a byte.
    return std::min(255, value * percent / 100);
}

}  // namespace

std::string decodedName(const unsigned char* field) {
    std::string name;
    for (int i = 0; i < 48; ++i) {
        // A single zero is skipped and the second of two in a row ends the name: 41 00 42 00 00
        // gives "AB". A zero in the first byte has none before it, so it cannot end the name.
        if (field[i] == 0 && i > 0 && field[i - 1] == 0) break;
        if (field[i] != 0) name.push_back(static_cast<char>(field[i]));
    }
    return name;
}

std::string shownName(const unsigned char* field) {
    std::string name = decodedName(field);
    // Without a "#", find gives npos and the whole name is kept.
    return name.substr(0, name.find('#'));
}

std::string reportLineOf(const std::string& report, int index) {
    const std::string lineBreak = "\x0d\x0a";
    std::string start = std::to_string(index) + ": ";
    // Looking for the line break too keeps index 3 from matching inside "13: ".
    size_t at = report.compare(0, start.size(), start) == 0 ? 0 : report.find(lineBreak + start);
    if (at == std::string::npos) return "";
    if (at != 0) at += lineBreak.size();
    return report.substr(at, report.find(lineBreak, at) - at);
}

size_t heldRecords(const Bytes& file) {
    // Counts up while the next record's values fit: 384 bytes hold one record, 383 none, and the
    // second needs 1047. Asking for held + 1 keeps lengthHolding from being called with 0, where
    // its subtraction would wrap.
    size_t held = 0;
    while (held < kTestRecordCount && file.size() >= lengthHolding(held + 1)) ++held;
    return held;
}

Bytes expectedFile(const Bytes& file, int percent) {
    Bytes result = file;
    for (size_t record = 0; record < heldRecords(file); ++record) {
        for (size_t k = 0; k < 6; ++k) {
            size_t at = recordOffset(record) + kTestResistanceOffset + k;
            result[at] = static_cast<unsigned char>(scaled(result[at], percent));
        }
    }
    return result;
}

std::string expectedReport(const Bytes& file, int percent) {
    std::string report;
    for (size_t record = 0; record < heldRecords(file); ++record) {
        const unsigned char* base = file.data() + recordOffset(record);
        std::string before, after;
        for (size_t k = 0; k < 6; ++k) {
            int value = base[kTestResistanceOffset + k];
            before += (k ? "/" : "") + std::to_string(value);
            after += (k ? "/" : "") + std::to_string(scaled(value, percent));
        }
        report += std::to_string(record) + ": " + shownName(base) + ": " + before + "->" + after + "\x0d\x0a";
    }
    return report;
}

std::string expectedRestoreReport(const Bytes& now, const Bytes& kept, int percent) {
    std::string report;
    for (size_t record = 0; record < std::min(heldRecords(now), heldRecords(kept)); ++record) {
        // This pointer is already at the values, while fromKept stays at the record's start
        // because the name is read from there too.
        const unsigned char* fromNow = now.data() + recordOffset(record) + kTestResistanceOffset;
        const unsigned char* fromKept = kept.data() + recordOffset(record);
        std::string before, after;
        for (size_t k = 0; k < 6; ++k) {
            before += (k ? "/" : "") + std::to_string(fromNow[k]);
            // The percentage applies to the kept values alone; those of now are shown as they are.
            after += (k ? "/" : "") + std::to_string(scaled(fromKept[kTestResistanceOffset + k], percent));
        }
        report +=
            std::to_string(record) + ": " + shownName(fromKept) + ": " + before + "->" + after + "\x0d\x0a";
    }
    return report;
}

Bytes partlyWritten(const Bytes& before, const Bytes& after, size_t records) {
    // Both images must hold the given number of records, or the copies would run past their ends.
    Bytes part = before;
    for (size_t record = 0; record < records; ++record)
        std::copy(after.begin() + valuesOffset(record), after.begin() + valuesOffset(record) + 6,
                  part.begin() + valuesOffset(record));
    return part;
}

std::uint32_t crc32cBitByBit(const unsigned char* bytes, size_t length) {
    // Works from the low bit up, so the polynomial is in its bit-reversed form. No bytes at all
    // give 0, the start value inverted.
    std::uint32_t crc = 0xFFFFFFFF;
    for (size_t i = 0; i < length; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ ((crc & 1) != 0 ? 0x82F63B78 : 0);
    }
    return ~crc;
}

namespace {

void putNumber(Bytes& bytes, std::uint64_t value, size_t size) {
    for (size_t i = 0; i < size; ++i) bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

}  // namespace

// "KVJOURN1", the kind, the file's volume and index, its length before and
// after; a body; the CRC-32C of all of it; numbers little-endian. The body
// of kind 1, where only values change: each held record's six values before
// and six after. Of kind 2: the image after, then for each 512-byte block of
// the longer, the CRC-32C of the block before and after, of none past an end.
Bytes expectedJournal(std::uint64_t volume, std::uint64_t index, const Bytes& before, const Bytes& after) {
    // Kind 1 fits if putting all the held values of after into before gives exactly after, so a
    // change to any other byte, or to the length, leads to kind 2.
    const bool values =
        before.size() == after.size() && partlyWritten(before, after, heldRecords(before)) == after;
    Bytes journal = {'K', 'V', 'J', 'O', 'U', 'R', 'N', '1', static_cast<unsigned char>(values ? 1 : 2)};
    putNumber(journal, volume, 8);
    putNumber(journal, index, 8);
    putNumber(journal, before.size(), 8);
    putNumber(journal, after.size(), 8);
    if (values) {
        for (size_t record = 0; record < heldRecords(before); ++record) {
            journal.insert(journal.end(), before.begin() + valuesOffset(record),
                           before.begin() + valuesOffset(record) + 6);
            journal.insert(journal.end(), after.begin() + valuesOffset(record),
                           after.begin() + valuesOffset(record) + 6);
        }
    } else {
        journal.insert(journal.end(), after.begin(), after.end());
        const size_t longer = std::max(before.size(), after.size());
        for (size_t from = 0; from < longer; from += 512) {
            for (const Bytes* side : {&before, &after}) {
                // Holds the start to the side's end, so a side that is already over gives an empty
                // block. With lengths 600 and 1100, the block at 1024 covers no bytes of the first
                // and 76 of the second.
                size_t start = std::min(from, side->size());
                putNumber(journal,
                          crc32cBitByBit(side->data() + start, std::min(from + 512, side->size()) - start),
                          4);
            }
        }
    }
    // The checksum is computed before its own four bytes are appended, so it covers all that
    // precedes them.
    putNumber(journal, crc32cBitByBit(journal.data(), journal.size()), 4);
    return journal;
}
