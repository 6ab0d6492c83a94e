// CRC-32C (Castagnoli), as LevelDB puts on its log records: it tells a whole journal from a torn one.
#pragma once

#include <cstddef>
#include <cstdint>

// The CRC-32C of length bytes, continued from crc, which is 0 to begin with.
std::uint32_t crc32c(std::uint32_t crc, const unsigned char* bytes, std::size_t length);

// The same by tables alone, as found where the processor has no instruction for it.
std::uint32_t crc32cByTables(std::uint32_t crc, const unsigned char* bytes, std::size_t length);
