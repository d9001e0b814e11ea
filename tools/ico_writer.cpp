/*
 * Serialises palette images into a single icon file held in memory. encodeIco emits the header and
 * one directory entry per image, taking each offset from computed sizes alone, then has writeImage
 * append the images in the same order. The size helpers and writeImage must therefore agree byte
 * for byte, so a field added to one has to be added to the other.
 */
#include "tools/ico_writer.h"

#include "forms/bitmap_file.h"
#include "forms/byte_writer.h"
#include "forms/format.h"

#include <cassert>
#include <cstddef>

namespace tools {

namespace {

namespace format = forms::format;

constexpr std::uint32_t kDirectorySize = 6;
constexpr std::uint32_t kEntrySize = 16;
constexpr auto kInfoHeaderSize = static_cast<std::uint32_t>(format::kBitmapInfoHeaderSize);

std::uint32_t rowLength(int width, int bitCount) {
    return static_cast<std::uint32_t>(forms::bitmapRowLength(static_cast<std::uint32_t>(width),
                                                             static_cast<std::uint16_t>(bitCount)));
}

std::uint32_t colourBitsSize(const IconImage& image) {
    return rowLength(image.size, image.bitCount) * static_cast<std::uint32_t>(image.size);
}

std::uint32_t maskSize(const IconImage& image) {
    return rowLength(image.size, 1) * static_cast<std::uint32_t>(image.size);
}

// A 32 x 32 image in sixteen colours takes 40 + 16 * 4 + 16 * 32 + 4 * 32 = 744 bytes.
std::uint32_t resourceSize(const IconImage& image) {
    return kInfoHeaderSize + static_cast<std::uint32_t>(image.palette.size()) * 4 +
           colourBitsSize(image) + maskSize(image);
}

// Packs one row of values of `bits` bits each, the leftmost pixel in the highest bits.
void packRow(forms::ByteWriter& out, int width, int bits, auto valueAt) {
    std::uint32_t written = 0;
    std::uint8_t acc = 0;
    int filled = 0;
    for (int x = 0; x < width; ++x) {
        // At 4 bits the first pixel is shifted by 4 and the second by 0. A value of 2^bits or more
        // would spill into its neighbours, and bits must divide 8 or filled would step past 8.
        acc = static_cast<std::uint8_t>(acc | (valueAt(x) << (8 - bits - filled)));
        filled += bits;
        if (filled == 8) {
            out.u8(acc);
            ++written;
            acc = 0;
            filled = 0;
        }
    }
    if (filled != 0) {
        out.u8(acc);
        ++written;
    }
    // Pads to the stored row length: 16 mask pixels fill 2 bytes and get 2 zeros, since bitmap
    // rows end on a 4-byte boundary.
    out.zeros(rowLength(width, bits) - written);
}

void writeImage(forms::ByteWriter& out, const IconImage& image) {
    const int n = image.size;
    out.u32(kInfoHeaderSize);
    out.u32(static_cast<std::uint32_t>(n));
    out.u32(static_cast<std::uint32_t>(2 * n)); // colour bits and mask stacked
    out.u16(format::kBitmapPlanes);
    out.u16(static_cast<std::uint16_t>(image.bitCount));
    out.u32(format::kBitmapCompressionRgb);
    out.u32(colourBitsSize(image) + maskSize(image));
    // Resolution and colour counts; a zero count means the full palette of 2^bitCount entries.
    out.u32(0);
    out.u32(0);
    out.u32(0);
    out.u32(0);
    for (const IconColour& c : image.palette) {
        out.u8(c.blue);
        out.u8(c.green);
        out.u8(c.red);
        out.u8(0);
    }
    // Pixels are held top row first, but a positive bitmap height means bottom row first, so both
    // loops below count y down.
    const auto at = [n](int x, int y) { return static_cast<std::size_t>(y * n + x); };
    // Transparent pixels hold index 0 (black) so that "screen AND 1 XOR 0" leaves the screen.
    for (int y = n - 1; y >= 0; --y) {
        packRow(out, n, image.bitCount, [&](int x) {
            return image.transparent[at(x, y)] ? 0 : static_cast<int>(image.pixels[at(x, y)]);
        });
    }
    for (int y = n - 1; y >= 0; --y) {
        packRow(out, n, 1, [&](int x) { return image.transparent[at(x, y)] ? 1 : 0; });
    }
}

} // namespace

std::vector<std::byte> encodeIco(std::span<const IconImage> images) {
    forms::ByteWriter out;
    out.u16(0); // reserved
    out.u16(1); // type: icon
    out.u16(static_cast<std::uint16_t>(images.size()));

    // Image data starts right after the directory: with three images the first offset is 6 + 3 *
    // 16 = 54.
    std::uint32_t offset = kDirectorySize + kEntrySize * static_cast<std::uint32_t>(images.size());
    for (const IconImage& image : images) {
        // A palette of another length would shift the colour bits away from where readers expect
        // them.
        assert(image.palette.size() == (std::size_t{1} << image.bitCount));
        assert(image.pixels.size() == static_cast<std::size_t>(image.size * image.size));
        assert(image.transparent.size() == image.pixels.size());
        out.u8(static_cast<std::uint8_t>(image.size));
        out.u8(static_cast<std::uint8_t>(image.size));
        // The colour count byte holds 0 for 256 colours and more.
        out.u8(image.bitCount < 8 ? static_cast<std::uint8_t>(1u << image.bitCount) : 0);
        out.u8(0);  // reserved
        out.u16(1); // planes
        out.u16(static_cast<std::uint16_t>(image.bitCount));
        out.u32(resourceSize(image));
        out.u32(offset);
        offset += resourceSize(image);
    }
    for (const IconImage& image : images) {
        writeImage(out, image);
    }
    assert(out.size() == offset);
    return out.take();
}

} // namespace tools
