/*
 * Rescales the resistance values of the loaded image in memory and reports each record's values
 * before and after; the file itself is left to the caller. Walks over the records stop at
 * heldRecordCount of the bytes loaded, so a short file is handled as far as its last record whose
 * values are all there.
 */
#include "rescale.h"

#include <cstring>

#include "output.h"
#include "texts.h"

// 33 at 50 percent gives 16; 200 at 150 gives 300, stored as 255, where the bare cast would wrap
// to 44.
unsigned char rescaleValue(unsigned char value, int ratioPercent) {
    int scaled = value * ratioPercent / 100;  // at most 255 * 255, no overflow
    return static_cast<unsigned char>(scaled > 255 ? 255 : scaled);
}

namespace {

static_assert(kNameSize <= kLongestName, "every name from the file fits the report's");

// The name of the record at index in the image, up to any "#", as the report shows it.
const char* shownNameOf(const DatabaseImage& image, std::size_t index) {
    // Shared by all calls, so a name must be printed before the next is asked for.
    static char name[kNameSize + 1];
    const char* decoded = decodeRecordName(image.bytes + recordAt(index) + kNameOffset, kNameSize);
    std::size_t length = std::strcspn(decoded, "#");
    std::memcpy(name, decoded, length);
    name[length] = '\0';
    return nameForReport(name);
}

const unsigned char* resistancesOf(const DatabaseImage& image, std::size_t index) {
    return image.bytes + valuesAt(index);
}

void rescaleValues(unsigned char* values, int ratioPercent) {
    for (std::size_t i = 0; i < kResistanceCount; ++i) values[i] = rescaleValue(values[i], ratioPercent);
}

void reportRecord(std::size_t index, const char* name, const unsigned char* old, const unsigned char* now) {
    printReport(kReportLine, static_cast<int>(index), name, old[0], old[1], old[2], old[3], old[4], old[5],
                now[0], now[1], now[2], now[3], now[4], now[5]);
}

}  // namespace

void rescaleResistances(DatabaseImage& image, int ratioPercent) {
    std::size_t held = heldRecordCount(image.bytesLoaded);
    for (std::size_t index = 0; index < held; ++index) {
        // The rescale overwrites the values in place, so the old ones are copied out first for the
        // report.
        unsigned char old[kResistanceCount];
        std::memcpy(old, resistancesOf(image, index), sizeof old);
        rescaleValues(image.bytes + valuesAt(index), ratioPercent);
        reportRecord(index, shownNameOf(image, index), old, resistancesOf(image, index));
    }
}

void rescaleWithoutReport(DatabaseImage& image, int ratioPercent) {
    std::size_t held = heldRecordCount(image.bytesLoaded);
    for (std::size_t index = 0; index < held; ++index)
        rescaleValues(image.bytes + valuesAt(index), ratioPercent);
}

void reportRestore(const DatabaseImage& now, const DatabaseImage& back) {
    // The shorter image sets the count, as a line needs the record's values from both.
    std::size_t held =
        heldRecordCount(now.bytesLoaded < back.bytesLoaded ? now.bytesLoaded : back.bytesLoaded);
    for (std::size_t index = 0; index < held; ++index) {
        reportRecord(index, shownNameOf(back, index), resistancesOf(now, index), resistancesOf(back, index));
    }
}

bool differOutsideTheValues(const DatabaseImage& a, const DatabaseImage& b) {
    // Equal lengths let the count and offsets taken from a hold for b too.
    if (a.bytesLoaded != b.bytesLoaded) return true;
    // What lies before each record's values, from the end of the last ones.
    std::size_t from = 0;
    std::size_t held = heldRecordCount(a.bytesLoaded);
    // The first span compared is bytes 0 to 377; skipping the values at 378 to 383, the next
    // starts at 384 and ends before 1041.
    for (std::size_t index = 0; index < held; ++index) {
        if (std::memcmp(a.bytes + from, b.bytes + from, valuesAt(index) - from) != 0) return true;
        from = valuesAt(index) + kResistanceCount;
    }
    // The rest after the last values, or the whole file where no record is held.
    return std::memcmp(a.bytes + from, b.bytes + from, a.bytesLoaded - from) != 0;
}
