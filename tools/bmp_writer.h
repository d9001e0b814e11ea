#pragma once
// Writes 24-bit Windows bitmaps byte by byte, so every header field is exactly what we choose.

#include <cstddef>
#include <vector>

class QImage;

namespace tools {

/// The whole file of a 24-bit, uncompressed, bottom-up bitmap of image (alpha is dropped):
/// both headers, then the rows padded with zeros to four bytes, nothing after them.
std::vector<std::byte> encodeBmp24(const QImage& image);

} // namespace tools
