// Any 48 bytes as a name field: the decoder's text matches the model, never
// holds a zero byte and never runs past the field.
#include <cstdint>
#include <cstring>
#include <string>

#include "oracle.h"
#include "records.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    unsigned char field[kNameSize] = {};
    std::memcpy(field, data, size < kNameSize ? size : kNameSize);
    const char* decoded = decodeRecordName(field, kNameSize);
    std::size_t length = std::strlen(decoded);
    if (length > kNameSize || std::string(decoded, length) != decodedName(field)) __builtin_trap();
    return 0;
}
