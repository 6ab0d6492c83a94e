// The job's own logic allocates nothing: every heap allocation during load,
// rescale with its report, and save is counted, and there may be no more than
// C stdio takes for the two file streams it opens. glibc only: malloc is
// replaced in this test program to count.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "database.h"
#include "demo_database.h"
#include "files.h"
#include "report_output.h"
#include "rescale.h"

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
bool loaded = false;
bool saved = false;

// What C stdio itself takes to read the file whole and write it back.
void readAndWriteWithStdio() {
    std::FILE* in = std::fopen("MONSTERS.DBS", "rb");
    size_t length = std::fread(copy, 1, sizeof copy, in);
    std::fclose(in);
    std::FILE* out = std::fopen("MONSTERS.DBS", "r+b");
    std::fwrite(copy, 1, length, out);
    std::fclose(out);
}

void runTheJob() {
    std::FILE* readStream = nullptr;
    loaded = loadDatabase(databaseImage, readStream);
    rescaleResistances(databaseImage, 50);
    closeDatabaseStream(readStream);
    saved = saveDatabase(databaseImage);
    flushReport();
}

TEST(Allocation, TheJobTakesNoMoreThanStdioStreamsDo) {
    TempFolder folder;
    std::filesystem::path back = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    writeBytes("MONSTERS.DBS", makeDemoDatabase());
    std::FILE* report = std::fopen("/dev/null", "w");
    std::setvbuf(report, nullptr, _IONBF, 0);
    setReportStream(report, true);

    int stdioTakes = allocationsOf(readAndWriteWithStdio);
    int jobTakes = allocationsOf(runTheJob);

    setReportStream(stdout, false);
    std::fclose(report);
    std::filesystem::current_path(back);
    EXPECT_TRUE(loaded && saved);
    EXPECT_GT(stdioTakes, 0) << "the counting works";
    EXPECT_LE(jobTakes, stdioTakes);
}

}  // namespace
