/*
 * Keeps an editable copy of a block beside the builder that knows where each field starts. Edits
 * reach only the copy, so names keep giving offsets in the block as first built. After an insert
 * or erase, fields behind that point have moved and their names no longer lead to them.
 */
#pragma once
// A valid block and its named fields, for tests that break one thing in it.

#include "tests/forms/byte_builder.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace forms::test {

class MutableBlock {
public:
    explicit MutableBlock(ByteBuilder fields)
        : m_fields(std::move(fields))
        , m_bytes(m_fields.block()) {}

    const std::vector<std::byte>& bytes() const { return m_bytes; }
    std::size_t at(std::string_view field) const { return m_fields.offsetOf(field); }

    // The other setters end here, so a write past the end throws instead of growing the block.
    void set8(std::size_t at, std::uint8_t value) { m_bytes.at(at) = std::byte{value}; }
    void set16(std::size_t at, std::uint16_t value) { setLittleEndian(at, value, 2); }
    void set32(std::size_t at, std::uint32_t value) { setLittleEndian(at, value, 4); }
    void set8(std::string_view field, std::uint8_t value) { set8(at(field), value); }
    void set16(std::string_view field, std::uint16_t value) { set16(at(field), value); }
    void set32(std::string_view field, std::uint32_t value) { set32(at(field), value); }
    std::uint32_t get32(std::string_view field) const {
        std::uint32_t value = 0;
        for (std::size_t i = 4; i-- > 0;) {
            value = (value << 8) | std::to_integer<std::uint32_t>(m_bytes.at(at(field) + i));
        }
        return value;
    }
    /// Adds `delta` to a 32-bit field, to keep a length right after growing what it counts.
    void add32(std::string_view field, std::int64_t delta) {
        // The sum is done in 64 bits, so a negative delta works, and the cast then wraps modulo
        // 2^32: 0 plus -1 stores 0xFFFFFFFF.
        set32(field, static_cast<std::uint32_t>(get32(field) + delta));
    }

    void insert(std::size_t at, std::uint8_t value) {
        m_bytes.insert(m_bytes.begin() + static_cast<std::ptrdiff_t>(at), std::byte{value});
    }
    void erase(std::size_t at, std::size_t count) {
        const auto first = m_bytes.begin() + static_cast<std::ptrdiff_t>(at);
        m_bytes.erase(first, first + static_cast<std::ptrdiff_t>(count));
    }
    void truncate(std::size_t size) { m_bytes.resize(size); }
    void append(std::uint8_t value) { m_bytes.push_back(std::byte{value}); }
    /// Makes the header's length agree with the block's size again.
    void fixLength() { set32("length", static_cast<std::uint32_t>(m_bytes.size() - 89)); }

private:
    // Low byte first: 0x1234 with width 2 is written as 34 12.
    void setLittleEndian(std::size_t at, std::uint32_t value, int width) {
        for (int i = 0; i < width; ++i) {
            set8(at + static_cast<std::size_t>(i), static_cast<std::uint8_t>(value >> (8 * i)));
        }
    }

    // Declared before m_bytes, which the constructor fills from it.
    ByteBuilder m_fields;
    std::vector<std::byte> m_bytes;
};

} // namespace forms::test
