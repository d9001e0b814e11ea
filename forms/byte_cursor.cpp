/*
 * Reads numbers, characters and nested cursors from a block of bytes by moving a position forward.
 * The reads all go through readBytes, which alone checks the length and advances; peekU8 looks at
 * a byte without moving.
 */
#include "forms/byte_cursor.h"

namespace forms {

namespace {

// Takes the last byte first, so the first ends lowest: 34 12 gives 0x12, then 0x1234. Four bytes
// are the most that fit.
std::uint32_t assembleLittleEndian(std::span<const std::byte> bytes) {
    std::uint32_t value = 0;
    for (std::size_t i = bytes.size(); i-- > 0;) {
        value = (value << 8) | std::to_integer<std::uint32_t>(bytes[i]);
    }
    return value;
}

} // namespace

std::optional<std::uint8_t> ByteCursor::peekU8() const {
    if (atEnd()) {
        return std::nullopt;
    }
    return std::to_integer<std::uint8_t>(m_bytes[m_position]);
}

std::optional<std::uint8_t> ByteCursor::readU8() {
    const auto bytes = readBytes(1);
    if (!bytes) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(assembleLittleEndian(*bytes));
}

std::optional<std::uint16_t> ByteCursor::readU16() {
    const auto bytes = readBytes(2);
    if (!bytes) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(assembleLittleEndian(*bytes));
}

std::optional<std::uint32_t> ByteCursor::readU32() {
    const auto bytes = readBytes(4);
    if (!bytes) {
        return std::nullopt;
    }
    return assembleLittleEndian(*bytes);
}

std::optional<std::int32_t> ByteCursor::readI32() {
    const auto value = readU32();
    if (!value) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*value); // two's complement, defined since C++20
}

std::optional<std::span<const std::byte>> ByteCursor::readBytes(std::size_t n) {
    // Compared with what remains, not as m_position + n, which could wrap round for a huge n.
    if (n > remaining()) {
        return std::nullopt;
    }
    const auto bytes = m_bytes.subspan(m_position, n);
    m_position += n;
    return bytes;
}

std::optional<std::string_view> ByteCursor::readChars(std::size_t n) {
    const auto bytes = readBytes(n);
    if (!bytes) {
        return std::nullopt;
    }
    return std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size());
}

std::optional<ByteCursor> ByteCursor::readSubCursor(std::size_t n) {
    // Taken before readBytes moves the position; afterwards it would be n too high, and so would
    // the new cursor's offsets.
    const std::size_t start = offset();
    const auto bytes = readBytes(n);
    if (!bytes) {
        return std::nullopt;
    }
    return ByteCursor(*bytes, start);
}

} // namespace forms
