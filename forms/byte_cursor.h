#pragma once
// A read position over a block of bytes. Numbers are assembled little-endian byte by byte; texts
// and pictures come out as views into the block. A read that does not fit returns nothing and
// leaves the position where it was.
//
// Every read is defined here, in the header: the description reader makes a few hundred small
// reads per block, and a call for each would cost more than the reading itself.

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

    std::optional<std::uint8_t> peekU8() const {
        if (atEnd()) {
            return std::nullopt;
        }
        return std::to_integer<std::uint8_t>(m_bytes[m_position]);
    }
    std::optional<std::uint8_t> readU8() { return read<std::uint8_t>(); }
    std::optional<std::uint16_t> readU16() { return read<std::uint16_t>(); }
    std::optional<std::uint32_t> readU32() { return read<std::uint32_t>(); }
    std::optional<std::int32_t> readI32() {
        const auto value = readU32();
        if (!value) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(*value); // two's complement, defined since C++20
    }

    std::optional<std::span<const std::byte>> readBytes(std::size_t n) {
        if (n > remaining()) {
            return std::nullopt;
        }
        const auto bytes = m_bytes.subspan(m_position, n);
        m_position += n;
        return bytes;
    }
    /// The next `n` bytes as 8-bit characters.
    std::optional<std::string_view> readChars(std::size_t n) {
        const auto bytes = readBytes(n);
        if (!bytes) {
            return std::nullopt;
        }
        return std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    }
    /// A cursor over exactly the next `n` bytes, which this cursor steps over.
    std::optional<ByteCursor> readSubCursor(std::size_t n) {
        const std::size_t start = offset();
        const auto bytes = readBytes(n);
        if (!bytes) {
            return std::nullopt;
        }
        return ByteCursor(*bytes, start);
    }

private:
    /// The next sizeof(T) bytes as a little-endian number. Spelt out byte by byte, not as a loop,
    /// so that compilers see the pattern and make it one load on a little-endian machine.
    template <typename T> std::optional<T> read() {
        if (sizeof(T) > remaining()) {
            return std::nullopt;
        }
        const std::byte* b = m_bytes.data() + m_position;
        m_position += sizeof(T);
        if constexpr (sizeof(T) == 1) {
            return std::to_integer<T>(b[0]);
        } else if constexpr (sizeof(T) == 2) {
            return static_cast<T>(std::to_integer<unsigned>(b[0]) |
                                  (std::to_integer<unsigned>(b[1]) << 8));
        } else {
            static_assert(sizeof(T) == 4);
            return static_cast<T>(std::to_integer<std::uint32_t>(b[0]) |
                                  (std::to_integer<std::uint32_t>(b[1]) << 8) |
                                  (std::to_integer<std::uint32_t>(b[2]) << 16) |
                                  (std::to_integer<std::uint32_t>(b[3]) << 24));
        }
    }

    std::span<const std::byte> m_bytes;
    std::size_t m_base = 0;
    std::size_t m_position = 0;
};

} // namespace forms
