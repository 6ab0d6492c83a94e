// The whole change in process on a database file of any size and content:
// the first input byte is the percentage, the rest is MONSTERS.DBS. The file
// keeps its length; only the resistance bytes of the records it holds
// change, each to old x percent / 100 capped at 255; nothing is written that
// was not read; a file too large for the image, or too short for a record,
// is left alone; the report matches the model.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "oracle.h"
#include "output.h"
#include "records.h"
#include "rewrite.h"

namespace {

DatabaseImage image;  // too large for a stack under the sanitizers

Bytes readFile() {
    Bytes bytes;
    std::FILE* file = std::fopen("MONSTERS.DBS", "rb");
    for (int c; file != nullptr && (c = std::fgetc(file)) != EOF;)
        bytes.push_back(static_cast<unsigned char>(c));
    if (file != nullptr) std::fclose(file);
    return bytes;
}

std::string folder;

void removeFolder() {
    unlink("MONSTERS.DBS");
    unlink("report");
    rmdir(folder.c_str());
}

// What the tool wrote to standard output, which is a file of our own.
std::string reportWritten() {
    std::string report;
    char buffer[4096];
    for (ssize_t got;
         (got = pread(STDOUT_FILENO, buffer, sizeof buffer, static_cast<off_t>(report.size()))) > 0;)
        report.append(buffer, static_cast<std::size_t>(got));
    return report;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    // Work in a folder of our own, since the tool only ever opens MONSTERS.DBS
    // here, with the report going to a file there, as when redirected.
    const char* temporary = std::getenv("TMPDIR");
    folder =
        std::string(temporary != nullptr && *temporary != '\0' ? temporary : "/tmp") + "/kelvaro-fuzz-XXXXXX";
    if (mkdtemp(folder.data()) == nullptr || chdir(folder.c_str()) != 0) __builtin_trap();
    std::atexit(removeFolder);
    int report = open("report", O_RDWR | O_CREAT | O_TRUNC, 0644);
    if (report < 0 || dup2(report, STDOUT_FILENO) < 0) __builtin_trap();
    close(report);
    setupOutput();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    int percent = data[0];
    Bytes file(data + 1, data + size);
    std::FILE* out = std::fopen("MONSTERS.DBS", "wb");
    if (out == nullptr) __builtin_trap();
    std::fwrite(file.data(), 1, file.size(), out);
    std::fclose(out);

    if (ftruncate(STDOUT_FILENO, 0) != 0 || lseek(STDOUT_FILENO, 0, SEEK_SET) != 0) __builtin_trap();
    bool rewritten = rewriteDatabase(image, percent, Keeping::kNothing, Journaling::kNone) == Outcome::kDone;
    std::string reported = reportWritten();

    Bytes after = readFile();
    if (after.size() != file.size()) __builtin_trap();
    if (file.size() >= kImageSize || file.size() < kSmallestFileSize) {
        // Too large, or too short to hold a record: refused before anything
        // is rescaled, reported or written.
        if (rewritten || !reported.empty() || after != file) __builtin_trap();
        return 0;
    }
    if (!rewritten || after != expectedFile(file, percent) || reported != expectedReport(file, percent)) {
        __builtin_trap();
    }
    return 0;
}
