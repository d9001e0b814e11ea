#pragma once
// Builds test blocks field by field. Every field is named as it is appended, so a test can find
// it again ("Frame1 size") to mutate it, and a failing test can say which field it meant.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace forms::test {

class ByteBuilder {
public:
    ByteBuilder& u8(std::uint8_t value, std::string_view field) {
        mark(field);
        put(value);
        return *this;
    }
    ByteBuilder& u16(std::uint16_t value, std::string_view field) {
        mark(field);
        putLittleEndian(value, 2);
        return *this;
    }
    ByteBuilder& u32(std::uint32_t value, std::string_view field) {
        mark(field);
        putLittleEndian(value, 4);
        return *this;
    }
    ByteBuilder& i32(std::int32_t value, std::string_view field) {
        return u32(static_cast<std::uint32_t>(value), field);
    }
    ByteBuilder& bytes(std::initializer_list<std::uint8_t> values, std::string_view field) {
        mark(field);
        for (const std::uint8_t v : values) {
            put(v);
        }
        return *this;
    }
    ByteBuilder& bytes(const std::vector<std::byte>& values, std::string_view field) {
        mark(field);
        m_bytes.insert(m_bytes.end(), values.begin(), values.end());
        return *this;
    }
    ByteBuilder& chars(std::string_view values, std::string_view field) {
        mark(field);
        for (const char c : values) {
            put(static_cast<std::uint8_t>(c));
        }
        return *this;
    }
    ByteBuilder& zeros(std::size_t count, std::string_view field) {
        mark(field);
        m_bytes.insert(m_bytes.end(), count, std::byte{0});
        return *this;
    }
    /// A text value: 16-bit length, the bytes, a NUL; the fields are "<field> length",
    /// "<field>" and "<field> NUL".
    ByteBuilder& text(std::string_view value, std::string_view field) {
        const std::string name(field);
        u16(static_cast<std::uint16_t>(value.size()), name + " length");
        chars(value, name);
        return u8(0, name + " NUL");
    }
    /// Overwrites a 32-bit field already appended, for sizes known only later.
    ByteBuilder& patchU32(std::string_view field, std::uint32_t value) {
        const std::size_t at = offsetOf(field);
        for (std::size_t i = 0; i < 4; ++i) {
            m_bytes[at + i] = std::byte{static_cast<std::uint8_t>(value >> (8 * i))};
        }
        return *this;
    }

    std::size_t size() const { return m_bytes.size(); }
    const std::vector<std::byte>& block() const { return m_bytes; }

    /// Where the named field starts; a name that was never appended is a fault of the test.
    std::size_t offsetOf(std::string_view field) const {
        for (const auto& [name, offset] : m_fields) {
            if (name == field) {
                return offset;
            }
        }
        throw std::out_of_range("the test block has no field \"" + std::string(field) + "\"");
    }

private:
    void mark(std::string_view field) { m_fields.emplace_back(std::string(field), m_bytes.size()); }
    void put(std::uint8_t value) { m_bytes.push_back(std::byte{value}); }
    void putLittleEndian(std::uint32_t value, int width) {
        for (int i = 0; i < width; ++i) {
            put(static_cast<std::uint8_t>(value >> (8 * i)));
        }
    }

    std::vector<std::byte> m_bytes;
    std::vector<std::pair<std::string, std::size_t>> m_fields;
};

/// Bytes from a list of byte values, for expected contents.
inline std::vector<std::byte> bytesOf(std::initializer_list<std::uint8_t> values) {
    std::vector<std::byte> bytes;
    for (const std::uint8_t v : values) {
        bytes.push_back(std::byte{v});
    }
    return bytes;
}

} // namespace forms::test
