// The job allocates nothing: every heap allocation during load, rescale with
// its report, and save is counted, whether the report goes to a file or is
// converted for a terminal. glibc only: malloc is replaced in this test
// program to count.
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "captured_output.h"
#include "demo_database.h"
#include "files.h"
#include "output.h"
#include "rewrite.h"

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* pointer, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* pointer);
}

namespace {

bool counting = false;
int allocations = 0;

void count() {
    if (counting) ++allocations;
}

}  // namespace

extern "C" {
void* malloc(size_t size) {
    count();
    return __libc_malloc(size);
}
void* calloc(size_t count_, size_t size) {
    count();
    return __libc_calloc(count_, size);
}
void* realloc(void* pointer, size_t size) {
    count();
    return __libc_realloc(pointer, size);
}
void* memalign(size_t alignment, size_t size) {
    count();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(size_t alignment, size_t size) {
    count();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** result, size_t alignment, size_t size) {
    count();
    *result = __libc_memalign(alignment, size);
    return *result == nullptr ? 12 : 0;
}
void free(void* pointer) {
    __libc_free(pointer);
}
}

namespace {

int allocationsOf(void (*work)()) {
    allocations = 0;
    counting = true;
    work();
    counting = false;
    return allocations;
}

unsigned char copy[394493];
DatabaseImage image;  // as the tool keeps it, in static storage
bool rewritten = false;

// What C stdio takes to read the file whole and write it back, to show that
// the counting counts.
void readAndWriteWithStdio() {
    std::FILE* in = std::fopen("MONSTERS.DBS", "rb");
    size_t length = std::fread(copy, 1, sizeof copy, in);
    std::fclose(in);
    std::FILE* out = std::fopen("MONSTERS.DBS", "r+b");
    std::fwrite(copy, 1, length, out);
    std::fclose(out);
}

void runTheJob() {
    rewritten = rewriteDatabase(image, 50, Keeping::kAsPromised, Journaling::kJournal) == Outcome::kDone;
}

// Standard output on a terminal in a UTF-8 locale, so that the report is
// converted, with a thread that reads the terminal's far end.
class UnicodeTerminalOutput {
public:
    UnicodeTerminalOutput() {
        if (openpty(&master_, &slave_, nullptr, nullptr, nullptr) != 0) throw std::runtime_error("openpty");
        std::fflush(stdout);
        saved_ = dup(STDOUT_FILENO);
        dup2(slave_, STDOUT_FILENO);
        setenv("LC_ALL", "C.UTF-8", 1);
        reader_ = std::thread([this] {
            char buffer[4096];
            while (read(master_, buffer, sizeof buffer) > 0) {
            }
        });
    }
    ~UnicodeTerminalOutput() {
        dup2(saved_, STDOUT_FILENO);
        close(saved_);
        close(slave_);  // the reader's next read fails
        reader_.join();
        close(master_);
        unsetenv("LC_ALL");
        setupOutput();
    }

private:
    int master_ = -1, slave_ = -1, saved_ = -1;
    std::thread reader_;
};

class Allocation : public ::testing::Test {
protected:
    void SetUp() override {
        back = std::filesystem::current_path();
        std::filesystem::current_path(folder.path());
        writeBytes("MONSTERS.DBS", makeDemoDatabase());
        ASSERT_GT(allocationsOf(readAndWriteWithStdio), 0) << "the counting works";
    }
    void TearDown() override { std::filesystem::current_path(back); }
    TempFolder folder;
    std::filesystem::path back;
};

TEST_F(Allocation, TheJobTakesNothing) {
    CapturedOutput report;
    int jobTakes = allocationsOf(runTheJob);
    EXPECT_TRUE(rewritten);
    EXPECT_EQ(jobTakes, 0);
    EXPECT_FALSE(report.text().empty());
}

TEST_F(Allocation, ShowingNamesOnATerminalTakesNothingPerLine) {
    UnicodeTerminalOutput terminal;
    setupOutput();
    // The first name shown opens the converter, once: glibc loads its CP932
    // module and allocates its state. Every later line takes nothing.
    runTheJob();
    int jobTakes = allocationsOf(runTheJob);
    EXPECT_TRUE(rewritten);
    EXPECT_EQ(jobTakes, 0);
}

}  // namespace
