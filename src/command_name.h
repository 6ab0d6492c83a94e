// How a hint names the tool: as started, such as ./kelvaro, where kelvaro alone is "command not found".
#pragma once

// argv[0] where it holds a '/', is printable ASCII and fits 20 columns,
// quoted for the shell where needed; otherwise, and on Windows, "kelvaro".
void rememberHowTheToolWasStarted(const char* argv0);

// The name kept above, for a text's \k on a terminal: files and pipes get "kelvaro" whatever it is.
const char* toolAsStarted();
