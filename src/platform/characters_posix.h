// The POSIX side of characters.h: the terminals' set as takeLocale last took it.
#pragma once

#include "characters.h"

// What takeLocale found last; kUnset before it is called.
CharacterSet localeCharacterSet();

// iconv's name for the terminal's set: UTF-8 where the locale says nothing, as for the tool's own texts.
const char* localeCharacterSetName();
