#include "forms/bitmap_file.h"

#include "forms/byte_cursor.h"
#include "forms/read_error.h"

#include <string>

namespace forms {

namespace {

namespace bmp = format::bitmap;

class BitmapReader {
public:
    BitmapReader(std::span<const std::byte> file, std::size_t offset, const ErrorContext& context)
        : m_file(file)
        , m_offset(offset)
        , m_context(context) {}

    ReadResult<BitmapInfo> read() const;

private:
    /// The field at `at` in the file; the caller has checked that both headers are there.
    std::uint32_t u32(std::size_t at) const { return *ByteCursor(m_file.subspan(at, 4)).readU32(); }
    std::uint16_t u16(std::size_t at) const { return *ByteCursor(m_file.subspan(at, 2)).readU16(); }
    std::int32_t i32(std::size_t at) const { return *ByteCursor(m_file.subspan(at, 4)).readI32(); }

    ReadError fail(std::size_t at, const std::string& what) const {
        return makeReadError(m_offset + at, m_context, what);
    }

    std::span<const std::byte> m_file;
    std::size_t m_offset;
    ErrorContext m_context;
};

ReadResult<BitmapInfo> BitmapReader::read() const {
    const std::size_t size = m_file.size();
    if (size < format::kBitmapPixelOffset) {
        return fail(0, "bitmap file of " + std::to_string(size) + " bytes, shorter than its " +
                           std::to_string(format::kBitmapPixelOffset) + " bytes of headers");
    }
    if (u16(bmp::kTypeOffset) != format::kBitmapFileType) {
        const std::uint16_t type = u16(bmp::kTypeOffset);
        return fail(bmp::kTypeOffset, "file type " +
                                          hexByte(static_cast<std::uint8_t>(type)).substr(2) + " " +
                                          hexByte(static_cast<std::uint8_t>(type >> 8)).substr(2) +
                                          ", expected 42 4D (\"BM\")");
    }
    if (u32(bmp::kFileSizeOffset) != size) {
        return fail(bmp::kFileSizeOffset,
                    "file size field " + std::to_string(u32(bmp::kFileSizeOffset)) +
                        ", expected the file's length " + std::to_string(size));
    }
    for (const std::size_t at : {bmp::kReserved1Offset, bmp::kReserved2Offset}) {
        if (u16(at) != 0) {
            return fail(at, "reserved field " + std::to_string(u16(at)) + ", expected 0");
        }
    }
    if (u32(bmp::kPixelOffsetOffset) != format::kBitmapPixelOffset) {
        return fail(bmp::kPixelOffsetOffset,
                    "pixel data offset " + std::to_string(u32(bmp::kPixelOffsetOffset)) +
                        ", expected " + std::to_string(format::kBitmapPixelOffset));
    }
    if (u32(bmp::kInfoSizeOffset) != format::kBitmapInfoHeaderSize) {
        return fail(bmp::kInfoSizeOffset,
                    "information header size " + std::to_string(u32(bmp::kInfoSizeOffset)) +
                        ", expected " + std::to_string(format::kBitmapInfoHeaderSize));
    }
    const std::int32_t width = i32(bmp::kWidthOffset);
    if (width <= 0) {
        return fail(bmp::kWidthOffset, "width " + std::to_string(width) + ", expected above 0");
    }
    const std::int32_t height = i32(bmp::kHeightOffset);
    if (height <= 0) {
        return fail(bmp::kHeightOffset,
                    "height " + std::to_string(height) + ", expected above 0 (bottom-up rows)");
    }
    if (u16(bmp::kPlanesOffset) != format::kBitmapPlanes) {
        return fail(bmp::kPlanesOffset,
                    std::to_string(u16(bmp::kPlanesOffset)) + " planes, expected 1");
    }
    if (u16(bmp::kBitCountOffset) != format::kBitmapBitsPerPixel) {
        return fail(bmp::kBitCountOffset,
                    std::to_string(u16(bmp::kBitCountOffset)) + " bits per pixel, expected 24");
    }
    if (u32(bmp::kCompressionOffset) != format::kBitmapCompressionRgb) {
        return fail(bmp::kCompressionOffset, "compression " +
                                                 std::to_string(u32(bmp::kCompressionOffset)) +
                                                 ", expected 0 (uncompressed)");
    }
    // Both factors are below 2^33 and 2^31, so the product fits in 64 bits.
    const std::uint64_t rowLength = bitmapRowLength(static_cast<std::uint32_t>(width));
    const std::uint64_t imageSize = rowLength * static_cast<std::uint64_t>(height);
    const auto rows = [&] {
        return "row length " + std::to_string(rowLength) + " x height " + std::to_string(height);
    };
    if (u32(bmp::kImageSizeOffset) != imageSize) {
        return fail(bmp::kImageSizeOffset,
                    "image size field " + std::to_string(u32(bmp::kImageSizeOffset)) +
                        ", expected " + std::to_string(imageSize) + " (" + rows() + ")");
    }
    // A colour table would stand between the headers and the pixels.
    if (u32(bmp::kClrUsedOffset) != 0) {
        return fail(bmp::kClrUsedOffset, "colours used " +
                                             std::to_string(u32(bmp::kClrUsedOffset)) +
                                             ", expected 0 (no colour table)");
    }
    // The image size field is 32 bits wide and matched, so the sum cannot overflow.
    if (format::kBitmapPixelOffset + imageSize != size) {
        return fail(0, "bitmap file of " + std::to_string(size) + " bytes, expected 54 + " +
                           rows() + " = " + std::to_string(format::kBitmapPixelOffset + imageSize));
    }
    return BitmapInfo{width, height, static_cast<std::uint32_t>(rowLength)};
}

} // namespace

ReadResult<BitmapInfo> readBitmapFile(std::span<const std::byte> file, std::size_t offset,
                                      std::string_view context) {
    return BitmapReader(file, offset, ErrorContext{.label = context}).read();
}

ReadResult<BitmapInfo> readBitmapFile(std::span<const std::byte> file, std::size_t offset,
                                      const ErrorContext& context) {
    return BitmapReader(file, offset, context).read();
}

} // namespace forms
