/*
 * Builds a little-endian block in a vector: wider numbers are split into halves until u8 appends
 * single bytes, and patchU32 goes back to overwrite.
 */
#include "forms/byte_writer.h"

#include "forms/guid.h"

#include <array>
#include <cassert>

namespace forms {

void ByteWriter::u8(std::uint8_t value) {
    m_bytes.push_back(std::byte{value});
}

// Low byte first: 0x1234 is stored as 34 12.
void ByteWriter::u16(std::uint16_t value) {
    u8(static_cast<std::uint8_t>(value));
    u8(static_cast<std::uint8_t>(value >> 8));
}

void ByteWriter::u32(std::uint32_t value) {
    u16(static_cast<std::uint16_t>(value));
    u16(static_cast<std::uint16_t>(value >> 16));
}

void ByteWriter::i32(std::int32_t value) {
    u32(static_cast<std::uint32_t>(value));
}

void ByteWriter::guid(const Guid& value) {
    std::array<std::byte, format::kGuidSize> stored{};
    writeGuid(stored, value);
    bytes(stored);
}

// `value` must not view this writer's own bytes, since the insert may reallocate them.
void ByteWriter::bytes(std::span<const std::byte> value) {
    m_bytes.insert(m_bytes.end(), value.begin(), value.end());
}

void ByteWriter::chars(std::string_view value) {
    for (const char c : value) {
        u8(static_cast<std::uint8_t>(c));
    }
}

void ByteWriter::zeros(std::size_t count) {
    m_bytes.insert(m_bytes.end(), count, std::byte{0});
}

// The four bytes must already be there, for instance from an earlier u32(0); this never grows the
// block.
void ByteWriter::patchU32(std::size_t offset, std::uint32_t value) {
    assert(offset + 4 <= m_bytes.size());
    for (std::size_t i = 0; i < 4; ++i) {
        m_bytes[offset + i] = std::byte{static_cast<std::uint8_t>(value >> (8 * i))};
    }
}

} // namespace forms
