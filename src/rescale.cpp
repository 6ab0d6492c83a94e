#include "rescale.h"

#include <cstring>

#include "output.h"
#include "texts.h"

unsigned char rescaleValue(unsigned char value, int ratioPercent) {
    int scaled = value * ratioPercent / 100;  // at most 255 * 255, no overflow
    return static_cast<unsigned char>(scaled > 255 ? 255 : scaled);
}

void rescaleResistances(DatabaseImage& image, int ratioPercent) {
    static char name[256];
    for (std::size_t index = 0; index < kRecordCount; ++index) {
        unsigned char* record = image.bytes + kHeaderSize + index * kRecordSize;
        unsigned char* values = record + kResistanceOffset;
        unsigned char old[kResistanceCount];
        std::memcpy(old, values, sizeof old);
        for (std::size_t i = 0; i < kResistanceCount; ++i) {
            values[i] = rescaleValue(old[i], ratioPercent);
        }

        std::memset(name, 0, sizeof name);
        const char* decoded = decodeRecordName(record + kNameOffset, kNameSize);
        std::memcpy(name, decoded, std::strlen(decoded) + 1);
        char* suffix = std::strchr(name, '#');
        if (suffix != nullptr) {
            *suffix = '\0';
        }

        printReport(kReportLine, static_cast<int>(index), nameForReport(name), old[0], old[1], old[2], old[3],
                    old[4], old[5], values[0], values[1], values[2], values[3], values[4], values[5]);
    }
}
