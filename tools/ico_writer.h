#pragma once
// Writes Windows icon files: a directory and, per image, a bitmap with doubled height,
// its palette, the colour (XOR) bits and the transparency (AND) mask.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tools {

struct IconColour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

/// One square palette image of an icon.
struct IconImage {
    int size = 0;                     ///< width and height in pixels, 1 to 255
    int bitCount = 0;                 ///< 1, 4 or 8
    std::vector<IconColour> palette;  ///< exactly 2^bitCount colours
    std::vector<std::uint8_t> pixels; ///< size * size palette indices, top row first
    std::vector<bool> transparent;    ///< size * size; true where the screen shows through
};

/// The bytes of one .ico file holding images in the given order.
std::vector<std::byte> encodeIco(std::span<const IconImage> images);

} // namespace tools
