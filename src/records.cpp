/*
 * Works out from a file's length how many records can be used, and turns a raw name field into a C
 * string.
 */
#include "records.h"

std::size_t heldRecordCount(std::size_t length) {
    if (length < kSmallestFileSize) return 0;
    // The last record needs only its values, not its tail: 384 bytes give 1, and 1047 give 663 /
    // 663 + 1 = 2.
    std::size_t held = (length - kSmallestFileSize) / kRecordSize + 1;
    return held < kRecordCount ? held : kRecordCount;
}

const char* decodeRecordName(const unsigned char* field, std::size_t length) {
    static char name[kNameSize + 1];
    std::size_t nameLength = 0;
    bool previousWasZero = false;
    for (std::size_t i = 0; i < length && nameLength < kNameSize; ++i) {
        if (field[i] != 0) {
            name[nameLength++] = static_cast<char>(field[i]);
            previousWasZero = false;
        } else if (previousWasZero) {
            break;
        } else {
            previousWasZero = true;
        }
    }
    name[nameLength] = '\0';
    return name;
}
