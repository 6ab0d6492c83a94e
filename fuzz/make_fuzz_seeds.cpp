// Writes small seed corpora for the fuzz targets into the folder given, from
// the synthetic demo database: never a real game file.
#include <cstdio>
#include <string>
#include <vector>

#include "demo_database.h"

namespace {

// fopen makes no folders, so a seed whose folder is missing is reported and passed over, and the
// remaining seeds are still tried.
void writeSeed(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        std::perror(path.c_str());
        return;
    }
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

std::vector<unsigned char> text(const std::string& s) {
    return std::vector<unsigned char>(s.begin(), s.end());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr,
                     "usage: make_fuzz_seeds FOLDER (with argument/, name_decoder/, database/ in it)\n");
        return 2;
    }
    std::string folder = argv[1];
    int n = 0;
    // 255 and 256 stand on the two sides of the limit; the last is 2^64 + 50, which arithmetic
    // wrapping at 64 bits would take for 50.
    for (const char* argument : {"50", "255", "256", "007", "12abc", "0x10", "-5", "18446744073709551666"}) {
        writeSeed(folder + "/argument/seed" + std::to_string(n++), text(argument));
    }

    std::vector<unsigned char> demo = makeDemoDatabase();
    for (int record : {0, 3, 4, 7, 10, 11, 12, 13, 594}) {
        // Records start after 4 bytes and lie 663 apart, so record 3 begins at byte 1993.
        auto field = demo.begin() + 4 + record * 663;
        writeSeed(folder + "/name_decoder/record" + std::to_string(record),
                  std::vector<unsigned char>(field, field + 48));
    }

    // The percentage byte, then the file: whole, cut short, empty.
    const struct {
        unsigned char percent;
        // At most demo.size(), as it bounds the copy below. 4 + 663 * 8 + 100 is 5408 bytes: eight
        // whole records and 100 bytes of a ninth.
        std::size_t length;
    } databases[] = {{50, demo.size()}, {150, 4 + 663 * 8 + 100}, {255, 700}, {100, 0}};
    for (const auto& seed : databases) {
        // Braces make one byte holding the percentage; parentheses would make that many zero
        // bytes.
        std::vector<unsigned char> bytes{seed.percent};
        bytes.insert(bytes.end(), demo.begin(), demo.begin() + static_cast<long>(seed.length));
        writeSeed(folder + "/database/p" + std::to_string(seed.percent) + "-" + std::to_string(seed.length),
                  bytes);
    }
    return 0;
}
