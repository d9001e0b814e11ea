/*
 * Converts a GUID between its stored bytes and its struct, and prints it as text. Reading and
 * writing rely on the same byte positions, so a change to one needs the matching change in the
 * other.
 */
#include "forms/guid.h"

#include <cstdio>

namespace forms {

Guid readGuid(std::span<const std::byte, format::kGuidSize> stored) {
    const auto at = [&](std::size_t i) { return std::to_integer<std::uint32_t>(stored[i]); };
    Guid guid;
    // The stored bytes 3a 4f ad 33 give 0x33ad4f3a, which is printed as "33ad4f3a".
    guid.data1 = at(0) | at(1) << 8 | at(2) << 16 | at(3) << 24;
    guid.data2 = static_cast<std::uint16_t>(at(4) | at(5) << 8);
    guid.data3 = static_cast<std::uint16_t>(at(6) | at(7) << 8);
    for (std::size_t i = 0; i < guid.data4.size(); ++i) {
        guid.data4[i] = static_cast<std::uint8_t>(at(8 + i));
    }
    return guid;
}

void writeGuid(std::span<std::byte, format::kGuidSize> stored, const Guid& guid) {
    const auto put = [&](std::size_t i, std::uint32_t value) {
        // The cast keeps only the low byte, so callers shift the byte they want down and need no
        // mask.
        stored[i] = std::byte{static_cast<std::uint8_t>(value)};
    };
    for (std::size_t i = 0; i < 4; ++i) {
        put(i, guid.data1 >> (8 * i));
    }
    put(4, guid.data2);
    put(5, guid.data2 >> 8);
    put(6, guid.data3);
    put(7, guid.data3 >> 8);
    for (std::size_t i = 0; i < guid.data4.size(); ++i) {
        put(8 + i, guid.data4[i]);
    }
}

std::string formatGuid(const Guid& guid) {
    // 32 hex digits, 4 dashes and the terminating zero.
    char text[37];
    const auto& d = guid.data4;
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x",
                  static_cast<unsigned>(guid.data1), static_cast<unsigned>(guid.data2),
                  static_cast<unsigned>(guid.data3), d[0], d[1], d[2], d[3], d[4], d[5], d[6],
                  d[7]);
    return text;
}

} // namespace forms
