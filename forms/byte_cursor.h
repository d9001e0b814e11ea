#pragma once
// A read position over a block of bytes. Numbers are assembled little-endian byte by byte; texts
// and pictures come out as views into the block. A read that does not fit returns nothing and
// leaves the position where it was.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace forms {

class ByteCursor {
public:
    ByteCursor() = default;
    /// `base` is the offset of `bytes[0]` in the whole block, so that offsets stay absolute.
    explicit ByteCursor(std::span<const std::byte> bytes, std::size_t base = 0)
        : m_bytes(bytes)
        , m_base(base) {}

    /// Absolute offset of the next byte to read.
    std::size_t offset() const { return m_base + m_position; }
    /// Absolute offset of the first byte past this cursor's bytes.
    std::size_t endOffset() const { return m_base + m_bytes.size(); }
    std::size_t position() const { return m_position; }
    std::size_t remaining() const { return m_bytes.size() - m_position; }
    bool atEnd() const { return m_position == m_bytes.size(); }

    std::optional<std::uint8_t> peekU8() const;
    std::optional<std::uint8_t> readU8();
    std::optional<std::uint16_t> readU16();
    std::optional<std::uint32_t> readU32();
    std::optional<std::int32_t> readI32();

    std::optional<std::span<const std::byte>> readBytes(std::size_t n);
    /// The next `n` bytes as 8-bit characters.
    std::optional<std::string_view> readChars(std::size_t n);
    /// A cursor over exactly the next `n` bytes, which this cursor steps over.
    std::optional<ByteCursor> readSubCursor(std::size_t n);

private:
    std::span<const std::byte> m_bytes;
    std::size_t m_base = 0;
    std::size_t m_position = 0;
};

} // namespace forms
