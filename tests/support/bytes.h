// Bytes of a file, as the tests handle them.
#pragma once

#include <vector>

using Bytes = std::vector<unsigned char>;
