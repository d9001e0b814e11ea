#pragma once
// Checks the bitmap file inside a picture item: a 24-bit, uncompressed, bottom-up Windows bitmap
// with the two standard headers, no colour table, and nothing after the last pixel row.

#include "forms/description.h"
#include "forms/read_result.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace forms {

/// Bytes of one pixel row of `bitsPerPixel` bits a pixel (24 unless given), the last byte
/// completed and the row filled out to a multiple of four.
constexpr std::uint64_t bitmapRowLength(std::uint32_t width,
                                        std::uint16_t bitsPerPixel = format::kBitmapBitsPerPixel) {
    const std::uint64_t used = (std::uint64_t{width} * bitsPerPixel + 7) / 8;
    return (used + format::kBitmapRowAlignment - 1) / format::kBitmapRowAlignment *
           format::kBitmapRowAlignment;
}

/// Validates the headers and the file's length; the pixel rows themselves are not read.
/// `offset` is where the file starts in the block and `context` names it, both for errors.
ReadResult<BitmapInfo> readBitmapFile(std::span<const std::byte> file, std::size_t offset = 0,
                                      std::string_view context = "bitmap");

/// What is wrong with a bitmap file: where, from the file's first byte, and what was found.
struct BitmapFault {
    std::size_t offset = 0;
    std::string what;
};
using BitmapCheck = std::variant<BitmapInfo, BitmapFault>;

/// The same check, leaving the message's offset and context to a reader that frames the file in
/// a larger structure and would rather not build its context for every file that is sound.
BitmapCheck checkBitmapFile(std::span<const std::byte> file);

} // namespace forms
