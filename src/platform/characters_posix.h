// The POSIX side of characters.h: the terminals' set as takeLocale last took it.
#pragma once

#include "characters.h"

// What takeLocale found last; kUnset before it is called.
CharacterSet localeCharacterSet();

// The name iconv knows the terminal's character set by: UTF-8 where the
// locale says nothing, as for the terminal's own texts.
const char* localeCharacterSetName();
