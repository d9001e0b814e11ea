/*
 * Accepts or rejects a bitmap held in memory by comparing its header fields with the one layout
 * supported here. checkBitmapFile wraps the bytes in a BitmapChecker, whose check() tests the
 * length, reads the fields and returns either the dimensions and row length or the first fault
 * found. readBitmapFile runs the same check and turns a fault into a read error placed within the
 * enclosing block.
 */
#include "forms/bitmap_file.h"

#include "forms/byte_cursor.h"
#include "forms/read_error.h"

#include <string>

namespace forms {

namespace {

namespace bmp = format::bitmap;

// Holds a view, not a copy, so the file's bytes must outlive the checker.
class BitmapChecker {
public:
    explicit BitmapChecker(std::span<const std::byte> file)
        : m_file(file) {}

    // Stops at the first mismatch, so a file with several faults reports just the earliest in the
    // order of the tests.
    BitmapCheck check() const;

private:
    /// The field at `at` in the file; the caller has checked that both headers are there.
    std::uint32_t u32(std::size_t at) const { return *ByteCursor(m_file.subspan(at, 4)).readU32(); }
    // Each helper cuts its subspan to the exact width of the read, so the optional holds a value
    // whenever the field lies inside the file.
    std::uint16_t u16(std::size_t at) const { return *ByteCursor(m_file.subspan(at, 2)).readU16(); }
    std::int32_t i32(std::size_t at) const { return *ByteCursor(m_file.subspan(at, 4)).readI32(); }

    // `at` counts from the file's first byte; readBitmapFile adds the file's place in the block
    // later.
    static BitmapFault fail(std::size_t at, std::string what) {
        return BitmapFault{at, std::move(what)};
    }

    std::span<const std::byte> m_file;
};

BitmapCheck BitmapChecker::check() const {
    const std::size_t size = m_file.size();
    // Has to come before any field is read, because the helpers do no length check of their own
    // and subspan past the end is undefined.
    if (size < format::kBitmapPixelOffset) {
        return fail(0, "bitmap file of " + std::to_string(size) + " bytes, shorter than its " +
                           std::to_string(format::kBitmapPixelOffset) + " bytes of headers");
    }
    // Every field is read once, up front, so that the checks below are plain compares.
    const std::uint16_t type = u16(bmp::kTypeOffset);
    const std::uint32_t fileSize = u32(bmp::kFileSizeOffset);
    const std::uint16_t reserved1 = u16(bmp::kReserved1Offset);
    const std::uint16_t reserved2 = u16(bmp::kReserved2Offset);
    const std::uint32_t pixelOffset = u32(bmp::kPixelOffsetOffset);
    const std::uint32_t infoSize = u32(bmp::kInfoSizeOffset);
    // Width and height are read as signed, so that a stored -1 shows up as negative and not as
    // 4294967295, which would pass the tests for above 0.
    const std::int32_t width = i32(bmp::kWidthOffset);
    const std::int32_t height = i32(bmp::kHeightOffset);
    const std::uint16_t planes = u16(bmp::kPlanesOffset);
    const std::uint16_t bitCount = u16(bmp::kBitCountOffset);
    const std::uint32_t compression = u32(bmp::kCompressionOffset);
    const std::uint32_t imageSizeField = u32(bmp::kImageSizeOffset);
    const std::uint32_t coloursUsed = u32(bmp::kClrUsedOffset);

    // The low byte is printed first, giving the bytes in file order: a type of 0x4142 appears as
    // 42 41.
    if (type != format::kBitmapFileType) {
        return fail(bmp::kTypeOffset, "file type " +
                                          hexByte(static_cast<std::uint8_t>(type)).substr(2) + " " +
                                          hexByte(static_cast<std::uint8_t>(type >> 8)).substr(2) +
                                          ", expected 42 4D (\"BM\")");
    }
    // Catches both a cut-off file and one with extra bytes at its end.
    if (fileSize != size) {
        return fail(bmp::kFileSizeOffset, "file size field " + std::to_string(fileSize) +
                                              ", expected the file's length " +
                                              std::to_string(size));
    }
    if (reserved1 != 0) {
        return fail(bmp::kReserved1Offset,
                    "reserved field " + std::to_string(reserved1) + ", expected 0");
    }
    if (reserved2 != 0) {
        return fail(bmp::kReserved2Offset,
                    "reserved field " + std::to_string(reserved2) + ", expected 0");
    }
    if (pixelOffset != format::kBitmapPixelOffset) {
        return fail(bmp::kPixelOffsetOffset, "pixel data offset " + std::to_string(pixelOffset) +
                                                 ", expected " +
                                                 std::to_string(format::kBitmapPixelOffset));
    }
    if (infoSize != format::kBitmapInfoHeaderSize) {
        return fail(bmp::kInfoSizeOffset, "information header size " + std::to_string(infoSize) +
                                              ", expected " +
                                              std::to_string(format::kBitmapInfoHeaderSize));
    }
    if (width <= 0) {
        return fail(bmp::kWidthOffset, "width " + std::to_string(width) + ", expected above 0");
    }
    // A negative height marks top-down rows in this format. Refusing it here also keeps the
    // unsigned cast of height below from producing a huge number.
    if (height <= 0) {
        return fail(bmp::kHeightOffset,
                    "height " + std::to_string(height) + ", expected above 0 (bottom-up rows)");
    }
    if (planes != format::kBitmapPlanes) {
        return fail(bmp::kPlanesOffset, std::to_string(planes) + " planes, expected 1");
    }
    if (bitCount != format::kBitmapBitsPerPixel) {
        return fail(bmp::kBitCountOffset,
                    std::to_string(bitCount) + " bits per pixel, expected 24");
    }
    if (compression != format::kBitmapCompressionRgb) {
        return fail(bmp::kCompressionOffset,
                    "compression " + std::to_string(compression) + ", expected 0 (uncompressed)");
    }
    // Both factors are below 2^33 and 2^31, so the product fits in 64 bits.
    const std::uint64_t rowLength = bitmapRowLength(static_cast<std::uint32_t>(width));
    // Width 5 uses 15 bytes a row, padded to 16; with height 3 the image size is 48 and the whole
    // file must be 102 bytes.
    const std::uint64_t imageSize = rowLength * static_cast<std::uint64_t>(height);
    // A lambda, so that the text shared by two messages is built only when one of those tests
    // fails.
    const auto rows = [rowLength, height] {
        return "row length " + std::to_string(rowLength) + " x height " + std::to_string(height);
    };
    // A field of 0, which the bitmap format permits for uncompressed images, is refused too: the
    // smallest size computed here is 4, for one row of one pixel.
    if (imageSizeField != imageSize) {
        return fail(bmp::kImageSizeOffset, "image size field " + std::to_string(imageSizeField) +
                                               ", expected " + std::to_string(imageSize) + " (" +
                                               rows() + ")");
    }
    // A colour table would stand between the headers and the pixels.
    if (coloursUsed != 0) {
        return fail(bmp::kClrUsedOffset, "colours used " + std::to_string(coloursUsed) +
                                             ", expected 0 (no colour table)");
    }
    // The image size field is 32 bits wide and matched, so the sum cannot overflow.
    if (format::kBitmapPixelOffset + imageSize != size) {
        // Reported at offset 0 because no single field is to blame: the size fields have each
        // matched by now, and only their sum disagrees.
        return fail(0, "bitmap file of " + std::to_string(size) + " bytes, expected 54 + " +
                           rows() + " = " + std::to_string(format::kBitmapPixelOffset + imageSize));
    }
    // The narrowing loses nothing: rowLength times a height of at least 1 equalled a 32-bit field,
    // so rowLength fits in 32 bits as well.
    return BitmapInfo{width, height, static_cast<std::uint32_t>(rowLength)};
}

} // namespace

BitmapCheck checkBitmapFile(std::span<const std::byte> file) {
    return BitmapChecker(file).check();
}

ReadResult<BitmapInfo> readBitmapFile(std::span<const std::byte> file, std::size_t offset,
                                      std::string_view context) {
    auto checked = checkBitmapFile(file);
    if (auto* fault = std::get_if<BitmapFault>(&checked)) {
        // A fault at 10 in a file that starts at 1000 is reported at 1010.
        return makeReadError(offset + fault->offset, context, fault->what);
    }
    return std::get<BitmapInfo>(checked);
}

} // namespace forms
