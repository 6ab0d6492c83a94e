// What the POSIX rooms share of files beside files.h.
#pragma once

#include <sys/stat.h>

#include "files.h"

// A file's identity as stat tells it.
inline FileIdentity identityOf(const struct stat& status) {
    return {true, static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}
