// The whole job in process on a database file of any size and content: the
// first input byte is the percentage, the rest is MONSTERS.DBS. The file
// keeps its length; only the resistance bytes change, each to old x percent
// / 100 capped at 255; nothing is written that was not read; a file too
// large for the image is left alone; the report matches the model.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "database.h"
#include "oracle.h"
#include "report_output.h"
#include "rescale.h"

namespace {

char reportBuffer[256 * 1024];  // 595 lines of at most 128 bytes fit twice over

Bytes readFile() {
    Bytes bytes;
    std::FILE* file = std::fopen("MONSTERS.DBS", "rb");
    for (int c; file != nullptr && (c = std::fgetc(file)) != EOF;)
        bytes.push_back(static_cast<unsigned char>(c));
    if (file != nullptr) std::fclose(file);
    return bytes;
}

char folder[] = "/tmp/kelvaro-fuzz-XXXXXX";

void removeFolder() {
    unlink("MONSTERS.DBS");
    rmdir(folder);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    // Work in a folder of our own, since the tool only ever opens MONSTERS.DBS here.
    if (mkdtemp(folder) == nullptr || chdir(folder) != 0) __builtin_trap();
    std::atexit(removeFolder);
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

    std::FILE* report = fmemopen(reportBuffer, sizeof reportBuffer, "w");
    std::setvbuf(report, nullptr, _IONBF, 0);
    setReportStream(report, true);
    std::FILE* readStream = nullptr;
    bool loaded = loadDatabase(databaseImage, readStream);
    if (loaded) rescaleResistances(databaseImage, percent);
    closeDatabaseStream(readStream);
    bool saved = loaded && saveDatabase(databaseImage);
    flushReport();
    std::string reported(reportBuffer, static_cast<std::size_t>(std::ftell(report)));
    setReportStream(stdout, false);
    std::fclose(report);

    Bytes after = readFile();
    if (after.size() != file.size()) __builtin_trap();
    if (file.size() >= kImageSize) {
        // Too large: refused before anything is rescaled, reported or written.
        if (loaded || !reported.empty() || after != file) __builtin_trap();
        return 0;
    }
    if (!saved || after != expectedFile(file, percent) || reported != expectedReport(file, percent)) {
        __builtin_trap();
    }
    return 0;
}
