/*
 * Compares what follows a path's last slash or backslash, lower-cased, with one fixed name.
 */
#include "explorer.h"

#include <cctype>
#include <cstring>

bool isExplorer(const char* executableName) {
    const char* name = executableName;
    for (const char* at = executableName; *at != '\0'; ++at) {
        if (*at == '\\' || *at == '/') name = at + 1;
    }
    const char kExplorer[] = "explorer.exe";
    // Equal lengths, 12 without the zero, keep name[i] below inside the string.
    if (std::strlen(name) != sizeof kExplorer - 1) return false;
    for (std::size_t i = 0; i < sizeof kExplorer - 1; ++i) {
        // Without the cast, a negative char would be undefined in tolower.
        if (std::tolower(static_cast<unsigned char>(name[i])) != kExplorer[i]) return false;
    }
    return true;
}
