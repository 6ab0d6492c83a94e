#include <gtest/gtest.h>

#include <string>

#include "oracle.h"
#include "records.h"

namespace {

// A record is held once the file reaches to the end of its six values.
TEST(HeldRecordCount, CountsTheRecordsWhoseValuesTheFileReaches) {
    const struct {
        size_t length;
        size_t held;
    } cases[] = {
        {383, 0},
        {384, 1},
        {1046, 1},
        {1047, 2},
        {lengthHolding(8) - 1, 7},
        {lengthHolding(8), 8},
        {lengthHolding(595) - 1, 594},
        {394488, 595},
        {kTestFileSize, 595},
        {kTestFileSize + 1000, 595},
    };
    for (const auto& c : cases) EXPECT_EQ(heldRecordCount(c.length), c.held) << c.length;
}

std::string decode(const std::string& field) {
    unsigned char bytes[kNameSize] = {};
    field.copy(reinterpret_cast<char*>(bytes), kNameSize);
    return decodeRecordName(bytes, kNameSize);
}

TEST(DecodeRecordName, CollapsesBytePairsAndStopsAtTwoZeros) {
    using namespace std::string_literals;
    EXPECT_EQ(decode("A\0B\0\0\0C"s), "AB");
    EXPECT_EQ(decode("\0\0AB"s), "");
    EXPECT_EQ(decode("\0A\0B\0\0C"s), "AB");  // a lone leading zero is skipped
    EXPECT_EQ(decode("AB\0\0CD"s), "AB");     // two zeros at an even position end it too
    EXPECT_EQ(decode("A\0\0B"s), "A");        // and at an odd one
    EXPECT_EQ(decode("\x83\x41\x83\x42\0\0"s), "\x83\x41\x83\x42");  // double-byte pairs keep both
    EXPECT_EQ(decode("Ex#2\0\0"s), "Ex#2");  // "#" is the report's business, not the decoder's
}

TEST(DecodeRecordName, DecodesAWholeFieldWithoutTwoZeros) {
    std::string pairs, full;
    for (int i = 0; i < 24; ++i) {
        pairs += std::string(1, static_cast<char>('a' + i % 26)) + '\0';
        full += std::string(2, static_cast<char>('A' + i % 26));
    }
    EXPECT_EQ(decode(pairs), "abcdefghijklmnopqrstuvwx");
    EXPECT_EQ(decode(full), full);
    EXPECT_EQ(decode(full).size(), 48u);
}

TEST(DecodeRecordName, ReadsNoMoreThanTheLengthGiven) {
    const unsigned char field[] = {'A', 0, 'B', 0, 'C', 0};
    EXPECT_STREQ(decodeRecordName(field, 3), "AB");
    EXPECT_STREQ(decodeRecordName(field, 0), "");
}

}  // namespace
