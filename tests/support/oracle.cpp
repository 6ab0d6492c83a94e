/*
 * Computes expected files and reports from raw database bytes. heldRecords bounds the loops over
 * records, recordOffset finds each one, and scaled gives both the bytes of expectedFile and the
 * figures in the reports, so the two agree. Names pass through decodedName and then shownName. The
 * functions keep no state and leave their inputs unchanged.
 */
#include "oracle.h"

#include <algorithm>

namespace {

int scaled(int value, int percent) {
    // Integer division drops the fraction before the cap applies: 50 at 75 percent gives 37, and
    // 200 at 150 percent gives 300, cut to 255 so that it fits a byte.
    return std::min(255, value * percent / 100);
}

}  // namespace

std::string decodedName(const unsigned char* field) {
    std::string name;
    for (int i = 0; i < 48; ++i) {
        // A lone zero byte is skipped and two in a row end the name: A, 0, B, 0, 0 gives "AB".
        // Without such a pair the loop stops after 48 bytes.
        if (field[i] == 0 && i > 0 && field[i - 1] == 0) break;
        if (field[i] != 0) name.push_back(static_cast<char>(field[i]));
    }
    return name;
}

std::string shownName(const unsigned char* field) {
    std::string name = decodedName(field);
    // Without a "#", find gives npos and substr keeps the whole name.
    return name.substr(0, name.find('#'));
}

std::string reportLineOf(const std::string& report, int index) {
    const std::string lineBreak = "\x0d\x0a";
    std::string start = std::to_string(index) + ": ";
    // The index must open the report or follow a line break, so that looking for "1: " does not
    // match inside "11: ".
    size_t at = report.compare(0, start.size(), start) == 0 ? 0 : report.find(lineBreak + start);
    if (at == std::string::npos) return "";
    if (at != 0) at += lineBreak.size();
    return report.substr(at, report.find(lineBreak, at) - at);
}

size_t heldRecords(const Bytes& file) {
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
        const unsigned char* fromNow = now.data() + recordOffset(record) + kTestResistanceOffset;
        const unsigned char* fromKept = kept.data() + recordOffset(record);
        std::string before, after;
        for (size_t k = 0; k < 6; ++k) {
            before += (k ? "/" : "") + std::to_string(fromNow[k]);
            after += (k ? "/" : "") + std::to_string(scaled(fromKept[kTestResistanceOffset + k], percent));
        }
        report +=
            std::to_string(record) + ": " + shownName(fromKept) + ": " + before + "->" + after + "\x0d\x0a";
    }
    return report;
}
