#include "tools/bmp_writer.h"

#include "tools/bmp_bytes.h"

#include <QImage>

namespace tools {

namespace {
constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
} // namespace

std::vector<std::uint8_t> encodeBmp24(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const auto width = static_cast<std::uint32_t>(rgb.width());
    const auto height = static_cast<std::uint32_t>(rgb.height());
    const std::uint32_t rowLength = (width * 3 + 3) / 4 * 4;
    const std::uint32_t imageSize = rowLength * height;
    const std::uint32_t pixelOffset = kFileHeaderSize + kInfoHeaderSize;

    ByteSink out;
    // BITMAPFILEHEADER
    out.u8('B');
    out.u8('M');
    out.u32(pixelOffset + imageSize); // bfSize
    out.u16(0);                       // bfReserved1
    out.u16(0);                       // bfReserved2
    out.u32(pixelOffset);             // bfOffBits
    // BITMAPINFOHEADER
    out.u32(kInfoHeaderSize);
    out.u32(width);
    out.u32(height); // positive: the bottom row comes first
    out.u16(1);      // biPlanes
    out.u16(24);     // biBitCount
    out.u32(0);      // biCompression: BI_RGB
    out.u32(imageSize);
    out.u32(0); // biXPelsPerMeter
    out.u32(0); // biYPelsPerMeter
    out.u32(0); // biClrUsed
    out.u32(0); // biClrImportant

    for (int y = rgb.height() - 1; y >= 0; --y) {
        const uchar* line = rgb.constScanLine(y);
        for (std::uint32_t x = 0; x < width; ++x) {
            out.u8(line[x * 3 + 2]);
            out.u8(line[x * 3 + 1]);
            out.u8(line[x * 3 + 0]);
        }
        out.zeros(rowLength - width * 3);
    }
    return std::move(out).bytes();
}

} // namespace tools
