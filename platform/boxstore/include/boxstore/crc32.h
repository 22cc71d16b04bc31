#pragma once

#include <cstddef>
#include <cstdint>

namespace boxstore {

// CRC-32 of IEEE 802.3 (reflected polynomial 0xEDB88320, initial value and final xor
// 0xFFFFFFFF), the checksum of every frame.
std::uint32_t crc32(const void* data, std::size_t size);

} // namespace boxstore
