/*
 * Collects bytes in a growing vector, where wider values and zero runs all end up at its tail,
 * lowest byte first whatever the machine's own byte order: u32(0x01020304) appends 04 03 02 01.
 */
#pragma once
// Little-endian output for the bitmap and icon writers, assembled byte by byte.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace tools {

class ByteSink {
public:
    void u8(std::uint8_t value) { m_bytes.push_back(value); }
    void u16(std::uint16_t value) {
        u8(static_cast<std::uint8_t>(value));
        u8(static_cast<std::uint8_t>(value >> 8));
    }
    void u32(std::uint32_t value) {
        u16(static_cast<std::uint16_t>(value));
        u16(static_cast<std::uint16_t>(value >> 16));
    }
    void zeros(std::size_t count) { m_bytes.insert(m_bytes.end(), count, 0); }
    void append(const std::vector<std::uint8_t>& bytes) {
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    }

    std::size_t size() const { return m_bytes.size(); }
    // Callable on an rvalue only, as it moves the buffer out and leaves the sink without its
    // contents.
    std::vector<std::uint8_t> bytes() && { return std::move(m_bytes); }

private:
    std::vector<std::uint8_t> m_bytes;
};

} // namespace tools
