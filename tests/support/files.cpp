/*
 * Gives the tests byte comparisons that report a difference briefly, whole-file reads and writes,
 * and a folder that lives as long as its TempFolder object. The other comparisons all end in the
 * string form of sameBytes, which builds the failure text. A TempFolder makes its folder under a
 * base that is chosen once per process, and deletes it with its contents when destroyed.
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
    // Stops at the shorter length when one string is the start of the other.
    size_t at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
    // Starts up to 40 bytes before the difference: at 100 gives bytes 60 to 139. As from never
    // exceeds either length, substr cannot throw.
    size_t from = at < 40 ? 0 : at - 40;
    return ::testing::AssertionFailure()
           << "lengths " << actual.size() << " and " << expected.size() << " (expected), first difference at "
           << at << "\n  actual:   " << ::testing::PrintToString(actual.substr(from, 80))
           << "\n  expected: " << ::testing::PrintToString(expected.substr(from, 80));
}

::testing::AssertionResult beginsWith(const std::string& actual, const std::string& start) {
    return sameBytes(actual.substr(0, start.size()), start);
}

::testing::AssertionResult sameBytes(const Bytes& actual, const Bytes& expected) {
    return sameBytes(std::string(actual.begin(), actual.end()),
                     std::string(expected.begin(), expected.end()));
}

namespace {

// Each folder from the root down lets others through it.
bool anyoneReaches(const std::filesystem::path& folder) {
    std::error_code failed;
    // The path is made absolute first, so that going from parent to parent ends at the root.
    for (std::filesystem::path at = std::filesystem::absolute(folder, failed); !failed;
         at = at.parent_path()) {
        auto permissions = std::filesystem::status(at, failed).permissions();
        if (failed || (permissions & std::filesystem::perms::others_exec) == std::filesystem::perms::none)
            return false;
        if (at == at.root_path()) return true;
    }
    return false;
}

// The system's temporary folder where every user can reach it, since a test
// may run the tool as another user in a folder of its own; else /tmp.
std::filesystem::path baseFolder() {
    std::filesystem::path preferred = std::filesystem::temp_directory_path();
    for (const std::filesystem::path& base : {preferred, std::filesystem::path("/tmp")}) {
        if (anyoneReaches(base)) return base;
    }
    return preferred;
}

}  // namespace

TempFolder::TempFolder() {
    std::random_device random;
    static const std::filesystem::path base = baseFolder();
    for (;;) {
        std::filesystem::path candidate = base / ("kelvaro-test-" + std::to_string(random()));
        // False means that the name is already taken, so another number is tried; other failures
        // throw.
        if (std::filesystem::create_directory(candidate)) {
            // As a umask of 022 leaves it, whatever the tests' own umask.
            std::filesystem::permissions(candidate, std::filesystem::perms(0755));
            path_ = candidate.string();
            return;
        }
    }
}

TempFolder::~TempFolder() {
    // Taking an error code keeps remove_all from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

Bytes readBytes(const std::string& path) {
    // A file that cannot be opened gives no bytes, just as an empty one does.
    std::ifstream in(path, std::ios::binary);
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
