// Converts UTF-8 text to code page 932 with the C library's iconv, so that
// expected bytes never come from the tool's own literals.
#pragma once

#include <string>

std::string sjis(const std::string& utf8);

// A line of the tool's output: the text in code page 932, then CR LF.
std::string line(const std::string& utf8);

// The four lines of usage, and the message of a successful run.
std::string usage();
std::string success();

// The question the tool asks before it touches the file, and the same
// question once answered: the two line breaks that follow any answer.
std::string prompt(int percent);
std::string answeredPrompt(int percent);
