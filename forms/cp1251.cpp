/*
 * Converts text between CP1251 bytes and UTF-16, one byte to one unit. Both directions split the
 * range in three: ASCII unchanged, the Cyrillic letters by adding or subtracting an offset, and
 * the rest through a table.
 */
#include "forms/cp1251.h"

#include <array>
#include <cstdint>

namespace forms {

namespace {

// 0x00-0x7F are ASCII and 0xC0-0xFF the Cyrillic letters U+0410-U+044F in order; only this
// middle range needs a table.
constexpr std::array<char16_t, 64> kHighPart = {
    u'\u0402', u'\u0403', u'\u201A', u'\u0453', u'\u201E', u'\u2026', u'\u2020', u'\u2021', // 80
    u'\u20AC', u'\u2030', u'\u0409', u'\u2039', u'\u040A', u'\u040C', u'\u040B', u'\u040F', // 88
    u'\u0452', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014', // 90
    u'\u0098', u'\u2122', u'\u0459', u'\u203A', u'\u045A', u'\u045C', u'\u045B', u'\u045F', // 98
    u'\u00A0', u'\u040E', u'\u045E', u'\u0408', u'\u00A4', u'\u0490', u'\u00A6', u'\u00A7', // A0
    u'\u0401', u'\u00A9', u'\u0404', u'\u00AB', u'\u00AC', u'\u00AD', u'\u00AE', u'\u0407', // A8
    u'\u00B0', u'\u00B1', u'\u0406', u'\u0456', u'\u0491', u'\u00B5', u'\u00B6', u'\u00B7', // B0
    u'\u0451', u'\u2116', u'\u0454', u'\u00BB', u'\u0458', u'\u0405', u'\u0455', u'\u0457', // B8
};
// The table covers 0x80 up to, but not including, 0xC0, which is exactly its 64 entries.
constexpr std::uint8_t kHighPartFirst = 0x80;
constexpr std::uint8_t kCyrillicFirst = 0xC0;
constexpr char16_t kCyrillicA = u'\u0410';
constexpr char16_t kCyrillicYa = u'\u044F';

// 0x41 stays U+0041, 0x88 takes table entry 8, U+20AC, and 0xC1 becomes U+0411.
char16_t decodeByte(std::uint8_t byte) {
    if (byte < kHighPartFirst) {
        return byte;
    }
    if (byte < kCyrillicFirst) {
        return kHighPart[byte - kHighPartFirst];
    }
    return static_cast<char16_t>(kCyrillicA + (byte - kCyrillicFirst));
}

std::optional<std::uint8_t> encodeUnit(char16_t unit) {
    if (unit < kHighPartFirst) {
        return static_cast<std::uint8_t>(unit);
    }
    if (unit >= kCyrillicA && unit <= kCyrillicYa) {
        return static_cast<std::uint8_t>(kCyrillicFirst + (unit - kCyrillicA));
    }
    // Searches the decoding table backwards, from value to index: U+2116 is found at 57, giving
    // 0xB9. One table thus serves both directions and they cannot drift apart.
    for (std::size_t i = 0; i < kHighPart.size(); ++i) {
        if (kHighPart[i] == unit) {
            return static_cast<std::uint8_t>(kHighPartFirst + i);
        }
    }
    return std::nullopt;
}

} // namespace

std::u16string decodeCp1251(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        text.push_back(decodeByte(static_cast<std::uint8_t>(c)));
    }
    return text;
}

// A single unit without a CP1251 byte discards the whole result, so no caller gets partial text.
// Characters beyond U+FFFF fail as well, since neither surrogate half is in the table. Empty text
// gives an empty string, not nullopt.
std::optional<std::string> encodeCp1251(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (const char16_t unit : text) {
        const auto byte = encodeUnit(unit);
        if (!byte) {
            return std::nullopt;
        }
        bytes.push_back(static_cast<char>(*byte));
    }
    return bytes;
}

} // namespace forms
