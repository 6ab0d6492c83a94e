/*
 * Builds a complete monster database in memory from fixed seeds and tables, so every call yields
 * identical bytes. The buffer is first filled with pseudo-random noise, then the header, a name
 * and six values per record are written over it. One generator state runs through both the noise
 * and the values, so adding or removing a draw changes everything after it. The special records
 * are patched last, because the loop writes every record.
 */
#include "demo_database.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace {

constexpr std::size_t kHeader = 4;
constexpr std::size_t kRecord = 663;
constexpr std::size_t kRecords = 595;
constexpr std::size_t kName = 48;
constexpr std::size_t kResistances = 374;

// A small fixed generator, so that the demo file never changes.
std::uint32_t nextRandom(std::uint32_t& state) {
    // Unsigned arithmetic wraps modulo 2^32, which the generator relies on.
    state = state * 1664525u + 1013904223u;
    // The lowest bits of such a generator repeat after short cycles, so they are dropped.
    return state >> 8;
}

// Stores single-byte text as the game does: each character byte followed by
// a zero byte.
void putPairName(unsigned char* field, const std::string& text) {
    // Clearing first supplies the zero half of each pair and the padding; text of 24 or more
    // characters leaves no zero pair at the end.
    std::memset(field, 0, kName);
    for (std::size_t i = 0; i < text.size() && 2 * i < kName; ++i) {
        field[2 * i] = static_cast<unsigned char>(text[i]);
    }
}

std::string inventedName(std::size_t index) {
    static const char* const heads[] = {"Gl",  "Mor", "Vex", "Thal", "Bri", "Zan",
                                        "Kor", "Ul",  "Fen", "Dra",  "Sko", "Yth"};
    static const char* const middles[] = {"o", "a", "i", "u", "e", "ae", "y"};
    static const char* const tails[] = {"mfang", "wisp",  "gore", "thorn", "shade", "crawl",
                                        "maw",   "drake", "lurk", "spire", "gaunt"};
    // Head and middle repeat every 84 indices, but the tail then moves on by 6 of 11, so no
    // combination recurs within 595 records.
    std::string name =
        std::string(heads[index % 12]) + middles[(index / 12) % 7] + tails[(index * 7 + index / 84) % 11];
    if (index % 9 == 4) {
        name += "#" + std::to_string(index % 5 + 1);  // a variant, shown without its suffix
    }
    // Both rules can apply: index 22 gives "Elder Skoamfang#3".
    if (index % 17 == 5) {
        name = "Elder " + name;
    }
    return name;
}

}  // namespace

std::vector<unsigned char> makeDemoDatabase() {
    std::vector<unsigned char> file(kHeader + kRecords * kRecord);
    std::uint32_t state = 20260118u;
    // Bytes that no later step sets keep this noise.
    for (unsigned char& byte : file) {
        byte = static_cast<unsigned char>(nextRandom(state));
    }
    file[0] = 0x4B;  // a made-up header
    file[1] = 0x56;
    file[2] = 0x02;
    file[3] = 0x00;

    for (std::size_t index = 0; index < kRecords; ++index) {
        unsigned char* record = file.data() + kHeader + index * kRecord;
        unsigned char* values = record + kResistances;
        putPairName(record, inventedName(index));
        for (std::size_t i = 0; i < 6; ++i) {
            // Mostly moderate values, with the edges 0, 1, 99, 128 and 255 mixed in.
            static const unsigned char edges[] = {0, 1, 99, 128, 200, 255};
            std::uint32_t roll = nextRandom(state);
            // A roll of 10 picks edges[2], which is 99; a roll of 163 gives 3.
            values[i] = roll % 5 == 0 ? edges[roll / 5 % 6] : static_cast<unsigned char>(roll % 160);
        }
        // Hits records 10, 33, 56 and so on, taking the rows in turn.
        if (index % 23 == 10) {
            // A few Japanese names: two non-zero bytes per character, then the zero pair.
            static const unsigned char katakana[][9] = {
                {0x83, 0x5D, 0x83, 0x8B, 0x83, 0x4B},                   // ゾルガ
                {0x83, 0x7E, 0x83, 0x58, 0x83, 0x67, 0x83, 0x89},       // ミストラ
                {0x83, 0x78, 0x83, 0x8B, 0x83, 0x68, 0x83, 0x93, '#'},  // ベルドン#
                {0x83, 0x4A, 0x83, 0x55, 0x83, 0x8A, 0x83, 0x58},       // カザリス
            };
            std::memset(record, 0, kName);
            // Copies all 9 bytes of a row; shorter rows are zero-filled by the initializer.
            std::memcpy(record, katakana[index / 23 % 4], sizeof katakana[0]);
        }
    }

    // The index is not checked and must be 0 to 594.
    auto recordAt = [&](int index) { return file.data() + kHeader + index * kRecord; };
    putPairName(recordAt(kDemoExampleRecord), "Example Beast");
    static const unsigned char exampleValues[] = {40, 40, 60, 0, 100, 255};
    std::memcpy(recordAt(kDemoExampleRecord) + kResistances, exampleValues, 6);

    putPairName(recordAt(kDemoHashFirstRecord), "#Unused Slot");
    putPairName(recordAt(kDemoSinglePairsRecord), "Abyssal Night Devourer Kin");  // 26 letters, 24 fit
    unsigned char* wide = recordAt(kDemoDoubleByteRecord);
    for (std::size_t i = 0; i < kName / 2; ++i) {
        wide[2 * i] = 0x83;  // katakana ア, イ, ウ, ... in code page 932
        // Second bytes run from 0x41 to 0x58, so none is zero.
        wide[2 * i + 1] = static_cast<unsigned char>(0x41 + i);
    }
    unsigned char* leadingZero = recordAt(kDemoLeadingZeroRecord);
    putPairName(leadingZero + 1, "Hollow Mite");
    // The shifted call starts clearing at byte 1, so byte 0 still holds the old name's first
    // letter.
    leadingZero[0] = 0;
    std::memset(recordAt(kDemoEmptyNameRecord), 0, kName);
    return file;
}
