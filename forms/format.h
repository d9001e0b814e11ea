#pragma once
// Constants of the stored window description: one place for every magic number of the format.
// Every number wider than one byte is little-endian.

#include <cstddef>
#include <cstdint>

namespace forms::format {

inline constexpr std::uint32_t kMagic = 0x0031CCFF;

// Header: magic, control count, three GUIDs, 36 reserved zero bytes, the length field.
inline constexpr std::size_t kHeaderMagicOffset = 0;
inline constexpr std::size_t kHeaderControlCountOffset = 4;
inline constexpr std::size_t kHeaderFormIdOffset = 5;
inline constexpr std::size_t kHeaderInterfaceIdOffset = 21;
inline constexpr std::size_t kHeaderClassIdOffset = 37;
inline constexpr std::size_t kHeaderReservedOffset = 53;
inline constexpr std::size_t kHeaderReservedSize = 36;
inline constexpr std::size_t kHeaderLengthOffset = 89;
inline constexpr std::size_t kHeaderSize = 93;
inline constexpr std::size_t kGuidSize = 16;
static_assert(kHeaderReservedOffset + kHeaderReservedSize == kHeaderLengthOffset);
static_assert(kHeaderLengthOffset + 4 == kHeaderSize);

// Control record: size (4), id (1), name length (2), name, NUL, class code, items, end mark.
inline constexpr std::size_t kRecordFixedSize = 4 + 1 + 2 + 1 + 1 + 1;
inline constexpr std::uint8_t kEndMark = 0xFF;

enum class Separator : std::uint8_t {
    ChildrenFollow = 0x01,
    EndOfChildList = 0x02,
    NextSibling = 0x03,
    EndOfDescription = 0x04,
};

enum class ClassCode : std::uint8_t {
    Label = 0x01,
    Frame = 0x03,
    CommandButton = 0x04,
    Form = 0x0D,
    Image = 0x18,
};

// Property codes, by class: the same property has different codes in different classes.
namespace form {
inline constexpr std::uint8_t kCaption = 0x01;
inline constexpr std::uint8_t kBackColor = 0x19;
inline constexpr std::uint8_t kBorderStyle = 0x22;
inline constexpr std::uint8_t kHelpContextId = 0x23;
inline constexpr std::uint8_t kName = 0x24;
inline constexpr std::uint8_t kMaxButton = 0x26;
inline constexpr std::uint8_t kMinButton = 0x27;
inline constexpr std::uint8_t kClientRect = 0x35;
inline constexpr std::uint8_t kStartUpPosition = 0x46;
} // namespace form

namespace frame {
inline constexpr std::uint8_t kRect = 0x05;
inline constexpr std::uint8_t kTabIndex = 0x12;
} // namespace frame

namespace command_button {
inline constexpr std::uint8_t kCaption = 0x01;
inline constexpr std::uint8_t kRect = 0x04;
inline constexpr std::uint8_t kTabIndex = 0x11;
inline constexpr std::uint8_t kFont = 0x1D;
} // namespace command_button

namespace label {
inline constexpr std::uint8_t kCaption = 0x01;
inline constexpr std::uint8_t kBackColor = 0x03;
inline constexpr std::uint8_t kForeColor = 0x04;
inline constexpr std::uint8_t kRect = 0x05;
inline constexpr std::uint8_t kTabIndex = 0x12;
inline constexpr std::uint8_t kBorderStyle = 0x13;
inline constexpr std::uint8_t kAlignment = 0x14;
inline constexpr std::uint8_t kFont = 0x25;
} // namespace label

namespace image {
inline constexpr std::uint8_t kPicture = 0x02;
inline constexpr std::uint8_t kRect = 0x03;
inline constexpr std::uint8_t kStretch = 0x0A;
inline constexpr std::uint8_t kBorderStyle = 0x0F;
} // namespace image

// Value encodings.
inline constexpr std::uint8_t kTrue = 0xFF;
inline constexpr std::uint8_t kFalse = 0x00;
inline constexpr std::size_t kColourSize = 4;
inline constexpr std::size_t kRectSize = 8;
inline constexpr std::size_t kClientRectSize = 16;
inline constexpr std::size_t kFontFixedSize = 11;
inline constexpr std::uint8_t kFontVersion = 1;
inline constexpr std::uint8_t kFontItalic = 0x02;
inline constexpr std::uint8_t kFontUnderline = 0x04;
inline constexpr std::uint32_t kFontSizeUnitsPerPoint = 10000;
inline constexpr std::uint32_t kPictureTag = 0x746C; // "lt\0\0"
inline constexpr std::size_t kPictureHeaderSize = 8; // tag + image length, counted in L

// Bitmap files inside picture items: BITMAPFILEHEADER + BITMAPINFOHEADER, 24-bit, uncompressed.
inline constexpr std::size_t kBitmapFileHeaderSize = 14;
inline constexpr std::size_t kBitmapInfoHeaderSize = 40;
inline constexpr std::size_t kBitmapPixelOffset = kBitmapFileHeaderSize + kBitmapInfoHeaderSize;
static_assert(kBitmapPixelOffset == 54);
inline constexpr std::uint16_t kBitmapBitsPerPixel = 24;
inline constexpr std::uint16_t kBitmapFileType = 0x4D42; // "BM"
inline constexpr std::uint16_t kBitmapPlanes = 1;
inline constexpr std::uint32_t kBitmapCompressionRgb = 0;
inline constexpr std::size_t kBitmapBytesPerPixel = 3;
inline constexpr std::size_t kBitmapRowAlignment = 4;

// Offsets of the bitmap file fields that a reader checks, from the file's first byte.
namespace bitmap {
inline constexpr std::size_t kTypeOffset = 0;          // 16 bits
inline constexpr std::size_t kFileSizeOffset = 2;      // 32 bits
inline constexpr std::size_t kReserved1Offset = 6;     // 16 bits
inline constexpr std::size_t kReserved2Offset = 8;     // 16 bits
inline constexpr std::size_t kPixelOffsetOffset = 10;  // 32 bits
inline constexpr std::size_t kInfoSizeOffset = 14;     // 32 bits
inline constexpr std::size_t kWidthOffset = 18;        // signed 32 bits
inline constexpr std::size_t kHeightOffset = 22;       // signed 32 bits
inline constexpr std::size_t kPlanesOffset = 26;       // 16 bits
inline constexpr std::size_t kBitCountOffset = 28;     // 16 bits
inline constexpr std::size_t kCompressionOffset = 30;  // 32 bits
inline constexpr std::size_t kImageSizeOffset = 34;    // 32 bits
inline constexpr std::size_t kXPelsOffset = 38;        // signed 32 bits
inline constexpr std::size_t kYPelsOffset = 42;        // signed 32 bits
inline constexpr std::size_t kClrUsedOffset = 46;      // 32 bits
inline constexpr std::size_t kClrImportantOffset = 50; // 32 bits
static_assert(kClrImportantOffset + 4 == kBitmapPixelOffset);
} // namespace bitmap

// Class identifiers of the run time's built-in classes, in their written form.
inline constexpr char kLabelClassGuid[] = "33ad4eda-6699-11cf-b70c-00aa0060d393";
inline constexpr char kFrameClassGuid[] = "33ad4eea-6699-11cf-b70c-00aa0060d393";
inline constexpr char kCommandButtonClassGuid[] = "33ad4ef2-6699-11cf-b70c-00aa0060d393";
inline constexpr char kFormClassGuid[] = "33ad4f3a-6699-11cf-b70c-00aa0060d393";
inline constexpr char kImageClassGuid[] = "33ad4f92-6699-11cf-b70c-00aa0060d393";

// The project header and the form table entry that lead to the description.
namespace project {
inline constexpr std::size_t kHeaderSize = 80;
inline constexpr std::size_t kFormCountOffset = 68; // 16 bits
inline constexpr std::size_t kFormTableOffset = 76; // 32 bits: see project_image.h
inline constexpr std::size_t kEntrySize = 80;
inline constexpr std::size_t kEntrySizeOffset = 0;
inline constexpr std::size_t kEntryFormIdOffset = 4;
inline constexpr std::size_t kEntryUnsettled40Offset = 40;
inline constexpr std::uint32_t kEntryUnsettled40 = 0xB90;
inline constexpr std::size_t kEntryDescriptionSizeOffset = 64;
inline constexpr std::size_t kEntryDescriptionOffset = 72; // 32 bits: see project_image.h
inline constexpr std::size_t kEntryUnsettled76Offset = 76;
inline constexpr std::uint32_t kEntryUnsettled76 = 0x01E1A814;
static_assert(kEntryUnsettled76Offset + 4 == kEntrySize);
inline constexpr std::size_t kDescriptionAlignment = 4;
} // namespace project

} // namespace forms::format
