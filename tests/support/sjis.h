// Converts UTF-8 text to code page 932 with the platform's own converter
// (iconv, or Windows' code page tables), to check the expected texts against.
#pragma once

#include <string>

std::string sjis(const std::string& utf8);

// Code page 932 bytes as UTF-8.
std::string utf8FromSjis(const std::string& codePage932);

// POSIX only, with iconv: text from one character set to another.
std::string recode(const std::string& text, const char* from, const char* to);
