#include "rescale.h"

#include <cstring>

#include "output.h"
#include "texts.h"

unsigned char rescaleValue(unsigned char value, int ratioPercent) {
    int scaled = value * ratioPercent / 100;  // at most 255 * 255, no overflow
    return static_cast<unsigned char>(scaled > 255 ? 255 : scaled);
}

namespace {

// Where the record at index begins in the image.
std::size_t recordAt(std::size_t index) {
    return kHeaderSize + index * kRecordSize;
}

// The name of the record at index in the image, up to any "#", as the
// report shows it.
const char* shownNameOf(const DatabaseImage& image, std::size_t index) {
    static char name[kNameSize + 1];
    const char* decoded = decodeRecordName(image.bytes + recordAt(index) + kNameOffset, kNameSize);
    std::size_t length = std::strcspn(decoded, "#");
    std::memcpy(name, decoded, length);
    name[length] = '\0';
    return nameForReport(name);
}

const unsigned char* resistancesOf(const DatabaseImage& image, std::size_t index) {
    return image.bytes + recordAt(index) + kResistanceOffset;
}

void reportRecord(std::size_t index, const char* name, const unsigned char* old, const unsigned char* now) {
    printReport(kReportLine, static_cast<int>(index), name, old[0], old[1], old[2], old[3], old[4], old[5],
                now[0], now[1], now[2], now[3], now[4], now[5]);
}

}  // namespace

void rescaleResistances(DatabaseImage& image, int ratioPercent) {
    std::size_t held = heldRecordCount(image.bytesLoaded);
    for (std::size_t index = 0; index < held; ++index) {
        std::size_t values = recordAt(index) + kResistanceOffset;
        unsigned char old[kResistanceCount];
        std::memcpy(old, image.bytes + values, sizeof old);
        for (std::size_t i = 0; i < kResistanceCount; ++i) {
            image.bytes[values + i] = rescaleValue(old[i], ratioPercent);
        }
        reportRecord(index, shownNameOf(image, index), old, image.bytes + values);
    }
}

void reportRestore(const DatabaseImage& now, const DatabaseImage& kept) {
    std::size_t held =
        heldRecordCount(now.bytesLoaded < kept.bytesLoaded ? now.bytesLoaded : kept.bytesLoaded);
    for (std::size_t index = 0; index < held; ++index) {
        reportRecord(index, shownNameOf(kept, index), resistancesOf(now, index), resistancesOf(kept, index));
    }
}
