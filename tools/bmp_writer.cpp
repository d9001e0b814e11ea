/*
 * Turns an image into the bytes of a 24-bit bitmap: sizes are worked out first, since the headers
 * state them, and the pixel rows follow from bottom to top.
 */
#include "tools/bmp_writer.h"

#include "forms/bitmap_file.h"
#include "forms/byte_writer.h"
#include "forms/format.h"

#include <QImage>

namespace tools {

namespace format = forms::format;

std::vector<std::byte> encodeBmp24(const QImage& image) {
    // Fixes the layout at three bytes a pixel, red first, which the offsets below rely on.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const auto width = static_cast<std::uint32_t>(rgb.width());
    const auto height = static_cast<std::uint32_t>(rgb.height());
    const auto rowLength = static_cast<std::uint32_t>(forms::bitmapRowLength(width));
    const std::uint32_t imageSize = rowLength * height;
    constexpr auto pixelOffset = static_cast<std::uint32_t>(format::kBitmapPixelOffset);

    forms::ByteWriter out;
    // BITMAPFILEHEADER
    out.u16(format::kBitmapFileType);
    out.u32(pixelOffset + imageSize); // bfSize
    out.u16(0);                       // bfReserved1
    out.u16(0);                       // bfReserved2
    out.u32(pixelOffset);             // bfOffBits
    // BITMAPINFOHEADER
    out.u32(static_cast<std::uint32_t>(format::kBitmapInfoHeaderSize));
    out.u32(width);
    out.u32(height); // positive: the bottom row comes first
    out.u16(format::kBitmapPlanes);
    out.u16(format::kBitmapBitsPerPixel);
    out.u32(format::kBitmapCompressionRgb);
    out.u32(imageSize);
    out.u32(0); // biXPelsPerMeter
    out.u32(0); // biYPelsPerMeter
    out.u32(0); // biClrUsed
    out.u32(0); // biClrImportant

    for (int y = rgb.height() - 1; y >= 0; --y) {
        const uchar* line = rgb.constScanLine(y);
        for (std::uint32_t x = 0; x < width; ++x) {
            // A bitmap stores blue, green, red, so the three bytes go out in reverse.
            out.u8(line[x * 3 + 2]);
            out.u8(line[x * 3 + 1]);
            out.u8(line[x * 3 + 0]);
        }
        // A row of 243 pixels has 729 bytes and gets three zeros to reach 732.
        out.zeros(rowLength - width * 3);
    }
    return out.take();
}

} // namespace tools
