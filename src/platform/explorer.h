// Whether a program was started by Explorer, the Windows file manager, which
// runs a console program that is double-clicked in a console window of its
// own, closed as soon as the program ends.
#pragma once

// True when the parent process's executable, by its name as Windows lists
// it, is Explorer's: "explorer.exe" in any case, with or without a folder.
bool isExplorer(const char* executableName);
