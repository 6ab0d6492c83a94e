/*
 * Checks the arithmetic on single values, then a whole rescale of an image built in memory.
 * reportOf captures what rescaleResistances prints, and the tests compare that text with the
 * records they filled in, and the image's bytes with the values expected. The images are static,
 * so each test zeroes its own first.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "captured_output.h"
#include "oracle.h"
#include "rescale.h"

namespace {

// The result is old * percent / 100, rounded down and capped at 255: 169 at 150% is 253.5 and
// gives 253, while 200 at 150% is 300 and gives 255.
TEST(RescaleValue, MatchesTheWorkedValues) {
    struct Case {
        int percent, old, expected;
    };
    const Case cases[] = {
        {50, 99, 49},    {50, 1, 0},      {100, 0, 0},     {100, 173, 173}, {100, 255, 255}, {0, 255, 0},
        {0, 7, 0},       {150, 200, 255}, {255, 100, 255}, {255, 50, 127},  {101, 255, 255}, {255, 255, 255},
        {150, 170, 255}, {150, 169, 253}, {1, 99, 0},      {1, 100, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rescaleValue(static_cast<unsigned char>(c.old), c.percent), c.expected)
            << c.old << " at " << c.percent << "%";
    }
}

// The report for an image, as it reaches a file.
std::string reportOf(DatabaseImage& image, int percent) {
    // Has to stand before the rescale, as only output written while it lives reaches its file.
    CapturedOutput report;
    rescaleResistances(image, percent);
    return report.text();
}

TEST(RescaleResistances, ReportsEveryRecordAndChangesOnlyTheValues) {
    static DatabaseImage image;
    std::memset(&image, 0, sizeof image);
    image.bytesLoaded = kExpectedFileSize;
    unsigned char* record = image.bytes + recordOffset(9);
    const char name[] = "U\0n\0i\0t";
    std::memcpy(record, name, sizeof name);
    const unsigned char values[] = {1, 99, 128, 200, 254, 255};
    std::memcpy(record + kTestResistanceOffset, values, sizeof values);
    record[373] = 200;  // neighbours of the values stay as they are
    record[380] = 201;

    std::string report = reportOf(image, 50);

    // A line for every record, in order, each but 9's of a record of zeros.
    std::size_t at = 0;
    // Each pass starts where the last line ended, so a line that is absent, doubled or out of
    // order fails at its own index.
    for (int index = 0; index < 595; ++index) {
        std::size_t end = report.find("\r\n", at);
        ASSERT_NE(end, std::string::npos) << "no line for record " << index;
        std::string expected =
            std::to_string(index) + (index == 9 ? ": Unit: 1/99/128/200/254/255->0/49/64/100/127/127"
                                                : ": : 0/0/0/0/0/0->0/0/0/0/0/0");
        EXPECT_EQ(report.substr(at, end - at), expected);
        at = end + 2;
    }
    EXPECT_EQ(at, report.size()) << "no more lines";
    const unsigned char halved[] = {0, 49, 64, 100, 127, 127};
    EXPECT_EQ(std::memcmp(record + kTestResistanceOffset, halved, sizeof halved), 0);
    EXPECT_EQ(record[373], 200);
    EXPECT_EQ(record[380], 201);
}

TEST(RescaleResistances, CutsTheNameAtTheFirstHash) {
    static DatabaseImage image;
    std::memset(&image, 0, sizeof image);
    image.bytesLoaded = kExpectedFileSize;
    // The literal is split after \0 because a digit right behind it would be read as part of the
    // octal escape. Seven characters with six zeros between them make the 13 bytes.
    std::memcpy(image.bytes + recordOffset(0),
                "G\0o\0b\0#\0"
                "2\0#\0"
                "3",
                13);
    std::memcpy(image.bytes + recordOffset(1), "#\0X", 3);
    std::string report = reportOf(image, 100);
    EXPECT_EQ(report.substr(0, 8), "0: Gob: ");
    EXPECT_NE(report.find("\r\n1: : 0/"), std::string::npos);
}

}  // namespace
