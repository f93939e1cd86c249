// Numbers as the game's files keep them: little-endian, in 2 or 4 bytes. Callers check the bounds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace qm {

// Reads numbers at an offset in a byte span and writes or appends them, shifting byte by byte so
// the host's own byte order and alignment do not matter.
inline std::uint32_t ReadU16Le(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} | std::uint32_t{bytes[at + 1]} << 8;
}

inline std::uint32_t ReadU32Le(std::span<const std::uint8_t> bytes, std::size_t at) {
    // The bytes 78 56 34 12 give 0x5678 and 0x1234, joined as 0x12345678.
    return ReadU16Le(bytes, at) | ReadU16Le(bytes, at + 2) << 16;
}

inline void WriteU32Le(std::span<std::uint8_t> bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Only the low 16 bits are stored; higher ones are dropped without notice.
inline void AppendU16Le(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

inline void AppendU32Le(std::vector<std::uint8_t>& out, std::uint32_t value) {
    AppendU16Le(out, value & 0xFFFF);
    AppendU16Le(out, value >> 16);
}

} // namespace qm
