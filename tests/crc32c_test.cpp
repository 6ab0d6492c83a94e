#include "crc32c.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// A bit at a time, from the polynomial: the slowest form, and the plainest.
std::uint32_t bitByBit(const std::vector<unsigned char>& bytes, std::size_t length) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (std::size_t i = 0; i < length; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ ((crc & 1) != 0 ? 0x82F63B78 : 0);
    }
    return ~crc;
}

TEST(Crc32c, MatchesTheCheckValueAndTheBitwiseFormAtEveryLength) {
    const unsigned char check[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    EXPECT_EQ(crc32c(0, check, sizeof check), 0xE3069283u);  // the check value of CRC-32C
    std::vector<unsigned char> bytes(300);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<unsigned char>(i * 131 + 7);
    for (std::size_t length = 0; length <= bytes.size(); ++length) {
        EXPECT_EQ(crc32c(0, bytes.data(), length), bitByBit(bytes, length)) << length;
        EXPECT_EQ(crc32cByTables(0, bytes.data(), length), bitByBit(bytes, length)) << length;
    }
    // Continued from a part, as from the whole.
    EXPECT_EQ(crc32c(crc32c(0, bytes.data(), 100), bytes.data() + 100, 200), bitByBit(bytes, 300));
}

}  // namespace
