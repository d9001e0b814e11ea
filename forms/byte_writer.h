#pragma once
// Appends little-endian numbers and raw bytes to a growing block, the writing side of ByteCursor.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace forms {

struct Guid;

class ByteWriter {
public:
    std::size_t size() const { return m_bytes.size(); }
    const std::vector<std::byte>& bytes() const { return m_bytes; }
    std::vector<std::byte> take() { return std::move(m_bytes); }

    void u8(std::uint8_t value);
    void u16(std::uint16_t value);
    void u32(std::uint32_t value);
    void i32(std::int32_t value);
    void guid(const Guid& value);
    void bytes(std::span<const std::byte> value);
    void chars(std::string_view value);
    void zeros(std::size_t count);
    /// Overwrites four bytes already written, for a length known only later.
    void patchU32(std::size_t offset, std::uint32_t value);

private:
    std::vector<std::byte> m_bytes;
};

} // namespace forms
