/*
 * Runs isExplorer over a table of parent names: the last part of the path must be explorer.exe in
 * whole, whatever its letter case, so a longer name, an empty one or a folder called explorer.exe
 * does not count.
 */
#include <gtest/gtest.h>

#include "platform/explorer.h"

namespace {

TEST(IsExplorer, OnlyExplorersOwnName) {
    const struct {
        const char* parent;
        bool explorer;
    } cases[] = {
        {"explorer.exe", true},
        {"EXPLORER.EXE", true},
        {"Explorer.exe", true},
        {"C:\\Windows\\explorer.exe", true},
        {"cmd.exe", false},
        {"powershell.exe", false},
        {"WindowsTerminal.exe", false},
        {"OpenConsole.exe", false},
        {"", false},
        {"explorer", false},
        {"explorer.exe.bak", false},
        {"myexplorer.exe", false},
        {"C:\\explorer.exe\\cmd.exe", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isExplorer(c.parent), c.explorer) << "\"" << c.parent << "\"";
    }
}

}  // namespace
