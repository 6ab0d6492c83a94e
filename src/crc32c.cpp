#include "crc32c.h"

#include <cstring>

namespace {

constexpr std::uint32_t kPolynomial = 0x82F63B78;  // reflected

// Eight tables, eight bytes a step: a byte at a time would cost a journal more than the whole run may spend.
struct Tables {
    std::uint32_t of[8][256];
};

constexpr Tables makeTables() {
    Tables tables{};
    for (std::uint32_t byte = 0; byte < 256; ++byte) {
        std::uint32_t crc = byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ ((crc & 1) != 0 ? kPolynomial : 0);
        tables.of[0][byte] = crc;
    }
    for (int table = 1; table < 8; ++table) {
        for (std::uint32_t byte = 0; byte < 256; ++byte) {
            std::uint32_t previous = tables.of[table - 1][byte];
            tables.of[table][byte] = (previous >> 8) ^ tables.of[0][previous & 0xFF];
        }
    }
    return tables;
}

constexpr Tables kTables = makeTables();

// The processor's own instruction, eight bytes a step, where it has it, as x86-64's since 2008 do.
__attribute__((target("sse4.2"))) std::uint32_t byInstruction(std::uint32_t crc, const unsigned char* bytes,
                                                              std::size_t length) {
    std::uint64_t value = ~crc;
    for (; length >= 8; bytes += 8, length -= 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes, 8);
        value = __builtin_ia32_crc32di(value, word);
    }
    auto low = static_cast<std::uint32_t>(value);
    for (; length > 0; ++bytes, --length) low = __builtin_ia32_crc32qi(low, *bytes);
    return ~low;
}

}  // namespace

std::uint32_t crc32c(std::uint32_t crc, const unsigned char* bytes, std::size_t length) {
    if (__builtin_cpu_supports("sse4.2")) return byInstruction(crc, bytes, length);
    return crc32cByTables(crc, bytes, length);
}

std::uint32_t crc32cByTables(std::uint32_t crc, const unsigned char* bytes, std::size_t length) {
    const auto& t = kTables.of;
    crc = ~crc;
    for (; length >= 8; bytes += 8, length -= 8) {
        std::uint32_t low =
            crc ^ (bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24);
        crc = t[7][low & 0xFF] ^ t[6][(low >> 8) & 0xFF] ^ t[5][(low >> 16) & 0xFF] ^ t[4][low >> 24] ^
              t[3][bytes[4]] ^ t[2][bytes[5]] ^ t[1][bytes[6]] ^ t[0][bytes[7]];
    }
    for (; length > 0; ++bytes, --length) crc = (crc >> 8) ^ t[0][(crc ^ *bytes) & 0xFF];
    return ~crc;
}
