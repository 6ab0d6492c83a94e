// Converts UTF-8 text to code page 932 with the C library's iconv, so that
// expected bytes never come from the tool's own literals.
#pragma once

#include <string>

std::string sjis(const std::string& utf8);
