// Converts UTF-8 text to code page 932 with the platform's own converter
// (iconv, or Windows' code page tables), to check the expected texts against.
#pragma once

#include <string>

std::string sjis(const std::string& utf8);
