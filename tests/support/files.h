// Files, folders and byte comparisons for the tests, on every platform.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "bytes.h"

// Compares long outputs, and on a difference shows where they part rather
// than both in full.
::testing::AssertionResult sameBytes(const std::string& actual, const std::string& expected);
::testing::AssertionResult sameBytes(const Bytes& actual, const Bytes& expected);
// The same for what comes first in actual, as lines told before others.
::testing::AssertionResult beginsWith(const std::string& actual, const std::string& start);

// Files and folders for the tests.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

Bytes readBytes(const std::string& path);
void writeBytes(const std::string& path, const Bytes& bytes);
std::string readText(const std::string& path);
bool fileExists(const std::string& path);
