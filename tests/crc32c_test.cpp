/*
 * Holds crc32c and crc32cByTables to a bit-by-bit reference over one patterned buffer, after a
 * known answer that does not depend on that reference.
 */
#include "crc32c.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "oracle.h"

namespace {

TEST(Crc32c, MatchesTheCheckValueAndTheBitwiseFormAtEveryLength) {
    const unsigned char check[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    EXPECT_EQ(crc32c(0, check, sizeof check), 0xE3069283u);  // the check value of CRC-32C
    std::vector<unsigned char> bytes(300);
    // 131 is odd, so the first 256 bytes take every value once; bytes[256] is 7 again, like
    // bytes[0].
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<unsigned char>(i * 131 + 7);
    // Runs from the empty input to all 300 bytes, both included.
    for (std::size_t length = 0; length <= bytes.size(); ++length) {
        EXPECT_EQ(crc32c(0, bytes.data(), length), crc32cBitByBit(bytes.data(), length)) << length;
        EXPECT_EQ(crc32cByTables(0, bytes.data(), length), crc32cBitByBit(bytes.data(), length)) << length;
    }
    // Continued from a part, as from the whole.
    EXPECT_EQ(crc32c(crc32c(0, bytes.data(), 100), bytes.data() + 100, 200),
              crc32cBitByBit(bytes.data(), 300));
}

}  // namespace
