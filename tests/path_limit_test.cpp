// The limit on a path's length on Windows, which the look-up checks before
// the question for the temporary that the original is kept in: a full path
// of MAX_PATH (260) characters with its zero at most.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "files.h"
#include "platform/files.h"

namespace {

constexpr char kTemporaryName[] = "MONSTERS.DBS.orig.tmp";

// Works in a folder whose full path is length characters long.
class InAFolderOfLength {
public:
    explicit InAFolderOfLength(std::size_t length) : before_(std::filesystem::current_path()) {
        std::string base = std::filesystem::path(scratch_.path()).string();
        std::filesystem::path folder =
            std::filesystem::path(base) / std::string(length - base.size() - 1, 'a');
        std::filesystem::create_directory(folder);
        std::filesystem::current_path(folder);
        full_ = std::filesystem::current_path().string().size();
    }
    ~InAFolderOfLength() { std::filesystem::current_path(before_); }
    std::size_t fullLength() const { return full_; }

private:
    TempFolder scratch_;
    std::filesystem::path before_;
    std::size_t full_ = 0;
};

TEST(PathLimit, TheTemporaryMustFitInAFullPath) {
    // The folder, a backslash and the name: 237 + 1 + 21 = 259 characters fit.
    const std::size_t longestFolder = 259 - 1 - (sizeof kTemporaryName - 1);
    {
        InAFolderOfLength fits(longestFolder);
        ASSERT_EQ(fits.fullLength(), longestFolder);
        EXPECT_EQ(pathLimitFor(kTemporaryName), 0);
    }
    InAFolderOfLength tooLong(longestFolder + 1);
    ASSERT_EQ(tooLong.fullLength(), longestFolder + 1);
    EXPECT_EQ(pathLimitFor(kTemporaryName), 206);  // ERROR_FILENAME_EXCED_RANGE
}

}  // namespace
