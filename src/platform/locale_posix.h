// The character set of the user's terminals as the locale gives it, taken
// once by takeLocale, for the POSIX files that read or convert what a
// person types.
#pragma once

#include "characters.h"

// What takeLocale found; kUnset before it is called.
CharacterSet localeCharacterSet();

// The name iconv knows the terminal's character set by: UTF-8 where the
// locale says nothing, as for the terminal's own texts.
const char* localeCharacterSetName();
