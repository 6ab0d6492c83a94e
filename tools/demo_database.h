// A synthetic, full-size monster database for the demo and the tests: made-up
// names and values only, laid out as the game lays out its file.
#pragma once

#include <vector>

// Record indices with names chosen to exercise the name rules.
constexpr int kDemoExampleRecord = 7;       // "Example Beast", values 40 40 60 0 100 255
constexpr int kDemoHashFirstRecord = 3;     // the name starts with "#"
constexpr int kDemoSinglePairsRecord = 11;  // 24 byte pairs fill the field, no two zeros
constexpr int kDemoDoubleByteRecord = 12;   // 48 non-zero bytes of code page 932 text
constexpr int kDemoLeadingZeroRecord = 13;  // one zero byte, then a name
constexpr int kDemoEmptyNameRecord = 594;   // all zero name field

// The 394489 bytes of the demo database, the same on every call.
std::vector<unsigned char> makeDemoDatabase();
