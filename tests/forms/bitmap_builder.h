#pragma once
// Small valid 24-bit bitmap files for tests.

#include "tests/forms/byte_builder.h"

#include <cstdint>
#include <vector>

namespace forms::test {

/// A bottom-up 24-bit file of `width` x `height` pixels in a simple pattern, rows padded to 4.
inline std::vector<std::byte> makeBitmapFile(std::int32_t width, std::int32_t height) {
    const std::uint32_t rowLength = (static_cast<std::uint32_t>(width) * 3 + 3) / 4 * 4;
    const std::uint32_t imageSize = rowLength * static_cast<std::uint32_t>(height);
    ByteBuilder b;
    b.chars("BM", "bfType")
        .u32(54 + imageSize, "bfSize")
        .u16(0, "bfReserved1")
        .u16(0, "bfReserved2")
        .u32(54, "bfOffBits")
        .u32(40, "biSize")
        .i32(width, "biWidth")
        .i32(height, "biHeight")
        .u16(1, "biPlanes")
        .u16(24, "biBitCount")
        .u32(0, "biCompression")
        .u32(imageSize, "biSizeImage")
        .i32(0, "biXPelsPerMeter")
        .i32(0, "biYPelsPerMeter")
        .u32(0, "biClrUsed")
        .u32(0, "biClrImportant");
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            b.bytes({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0x80}, "pixel");
        }
        b.zeros(rowLength - static_cast<std::uint32_t>(width) * 3, "row padding");
    }
    return b.block();
}

} // namespace forms::test
