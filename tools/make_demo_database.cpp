// Writes the synthetic demo database to MONSTERS.DBS in the current folder,
// or to the path given; never over an existing file.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "demo_database.h"

int main(int argc, char** argv) {
    const char* path = argc > 1 ? argv[1] : "MONSTERS.DBS";
    std::FILE* existing = std::fopen(path, "rb");
    if (existing != nullptr) {
        std::fclose(existing);
        std::fprintf(stderr, "make_demo_database: %s exists already; not overwritten\n", path);
        return 1;
    }
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) {
        std::fprintf(stderr, "make_demo_database: %s: %s\n", path, std::strerror(errno));
        return 1;
    }
    std::vector<unsigned char> bytes = makeDemoDatabase();
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (std::fclose(file) != 0 || !written) {
        std::fprintf(stderr, "make_demo_database: %s: %s\n", path, std::strerror(errno));
        return 1;
    }
    return 0;
}
