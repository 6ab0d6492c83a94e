/*
 * Compares byte strings and handles temporary folders and whole files for tests. The Bytes form of
 * sameBytes converts and hands over to the string form, and readText likewise builds on readBytes.
 * A TempFolder owns its folder on disk from construction until destruction, so paths taken from it
 * are useful only while it lives.
 */
#include "files.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <system_error>

::testing::AssertionResult sameBytes(const std::string& actual, const std::string& expected) {
    if (actual == expected) return ::testing::AssertionSuccess();
    size_t at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
    // The excerpt starts up to 40 bytes before the difference: at 100 it covers bytes 60 to 139,
    // at 10 it starts at 0. If one text is a prefix of the other, the difference is at the shorter
    // length.
    size_t from = at < 40 ? 0 : at - 40;
    return ::testing::AssertionFailure()
           << "lengths " << actual.size() << " and " << expected.size() << " (expected), first difference at "
           << at << "\n  actual:   " << ::testing::PrintToString(actual.substr(from, 80))
           << "\n  expected: " << ::testing::PrintToString(expected.substr(from, 80));
}

::testing::AssertionResult sameBytes(const Bytes& actual, const Bytes& expected) {
    return sameBytes(std::string(actual.begin(), actual.end()),
                     std::string(expected.begin(), expected.end()));
}

TempFolder::TempFolder() {
    // Under the system's temporary folder, which every user can reach.
    std::random_device random;
    std::filesystem::path base = std::filesystem::temp_directory_path();
    for (;;) {
        std::filesystem::path candidate = base / ("kelvaro-test-" + std::to_string(random()));
        // False means the name already exists, so another number is drawn; other errors throw.
        if (std::filesystem::create_directory(candidate)) {
            path_ = candidate.string();
            return;
        }
    }
}

TempFolder::~TempFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

Bytes readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as empty, not as an error.
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::string readText(const std::string& path) {
    Bytes bytes = readBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

bool fileExists(const std::string& path) {
    return std::filesystem::exists(path);
}
