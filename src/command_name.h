// How a hint that names a command names the tool: as it was started, when
// that, typed again at the same prompt, starts it again; otherwise by its
// own name. A hint made from ./kelvaro then says ./kelvaro --restore, which
// works where kelvaro alone is "command not found".
#pragma once

// Keeps what the hints will name the tool by, from argv[0]: the name as
// typed when it holds a '/', is all printable ASCII and fits 20 columns,
// in single quotes where a shell would read a character of it otherwise;
// in every other case "kelvaro", and always on Windows, whose texts name
// .\kelvaro themselves.
void rememberHowTheToolWasStarted(const char* argv0);

// The name kept above, for a text's \k, which a terminal gets: files and
// pipes get "kelvaro" whatever it is.
const char* toolAsStarted();
