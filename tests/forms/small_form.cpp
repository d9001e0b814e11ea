/*
 * Builds one small binary form description in memory, item by item, giving each written value a
 * name by which it can be found or overwritten later. buildSmallForm writes a header, then six
 * records, each opened by beginRecord and closed by endRecord, with separator bytes after them
 * that carry the tree. Sizes are written as zero first and patched once the bytes they count
 * exist, so a record must be closed before its separators are written.
 */
#include "tests/forms/small_form.h"

#include "tests/forms/bitmap_builder.h"

#include <string>

namespace forms::test {

namespace {

// The joined name is the key that offsetOf and patchU32 look up, so a size can be found only under
// the spelling used when it was written.
std::string field(std::string_view record, std::string_view name) {
    return std::string(record) + " " + std::string(name);
}

// The size stays 0 until endRecord patches it. The name length leaves out the NUL that follows, so
// this opening takes 9 bytes plus the name: 15 for Frame1.
void beginRecord(ByteBuilder& b, std::string_view name, std::uint8_t id, std::uint8_t classCode) {
    b.u32(0, field(name, "size"))
        .u8(id, field(name, "id"))
        .u16(static_cast<std::uint16_t>(name.size()), field(name, "name length"))
        .chars(name, field(name, "name"))
        .u8(0, field(name, "name NUL"))
        .u8(classCode, field(name, "class"));
}

// The size counts its own four bytes and the end mark but not the separators. Frame1 has 15
// opening bytes, 9 for its rectangle, 3 for its tab index and the mark, giving 28.
void endRecord(ByteBuilder& b, std::string_view name) {
    b.u8(0xFF, field(name, "end mark"));
    const std::size_t start = b.offsetOf(field(name, "size"));
    b.patchU32(field(name, "size"), static_cast<std::uint32_t>(b.size() - start));
}

void rect(ByteBuilder& b, std::string_view at, std::uint16_t left, std::uint16_t top,
          std::uint16_t width, std::uint16_t height) {
    b.u16(left, field(at, "left"))
        .u16(top, field(at, "top"))
        .u16(width, field(at, "width"))
        .u16(height, field(at, "height"));
}

// The length byte 15 must match the face written after it, since no NUL marks where the name
// stops. A font written here takes 26 bytes.
void font(ByteBuilder& b, std::string_view at, std::uint16_t charset, std::uint8_t flags,
          std::uint16_t weight, std::uint32_t size) {
    b.u8(1, field(at, "version"))
        .u16(charset, field(at, "charset"))
        .u8(flags, field(at, "flags"))
        .u16(weight, field(at, "weight"))
        .u32(size, field(at, "size"))
        .u8(15, field(at, "face length"))
        .chars("Times New Roman", field(at, "face")); // no NUL follows a face name
}

// "Задание:" in code page 1251.
constexpr std::string_view kHeading = "\xC7\xE0\xE4\xE0\xED\xE8\xE5:";
// "Задание 1 выполнено!" in code page 1251.
constexpr std::string_view kDone1 =
    "\xC7\xE0\xE4\xE0\xED\xE8\xE5 1 \xE2\xFB\xEF\xEE\xEB\xED\xE5\xED\xEE!";

} // namespace

ByteBuilder buildSmallForm() {
    ByteBuilder b;
    // The control count leaves out the form itself: five controls, six records with ids 0 to 5.
    b.bytes({0xFF, 0xCC, 0x31, 0x00}, "magic")
        .u8(5, "control count")
        .bytes({0x4E, 0x2A, 0x1C, 0x6F, 0xD0, 0x93, 0x7A, 0x4B, 0x8E, 0x21, 0x5C, 0x3D, 0x9F, 0x0A,
                0x7B, 0x64},
               "form id")
        .bytes({0xC9, 0xB7, 0xE5, 0xA3, 0x2F, 0x1D, 0x6A, 0x4E, 0x8B, 0x0C, 0x2D, 0x4F, 0x6A, 0x8C,
                0x0E, 0x13},
               "interface id")
        .bytes({0x3A, 0x4F, 0xAD, 0x33, 0x99, 0x66, 0xCF, 0x11, 0xB7, 0x0C, 0x00, 0xAA, 0x00, 0x60,
                0xD3, 0x93},
               "class id");
    for (int i = 0; i < 36; ++i) {
        b.u8(0, "reserved " + std::to_string(i));
    }
    b.u32(0, "length");

    beginRecord(b, "Form1", 0, 0x0D);
    b.u8(0x01, "Form1 Caption code").text("Pomvarel!", "Form1 Caption");
    b.u8(0x19, "Form1 BackColor code").bytes({0x01, 0x00, 0x42, 0x00}, "Form1 BackColor");
    b.u8(0x22, "Form1 BorderStyle code").u8(1, "Form1 BorderStyle");
    b.u8(0x23, "Form1 HelpContextId code").i32(-1, "Form1 HelpContextId");
    b.u8(0x24, "Form1 Name code").text("Form1", "Form1 Name");
    b.u8(0x26, "Form1 MaxButton code").u8(0x00, "Form1 MaxButton");
    b.u8(0x27, "Form1 MinButton code").u8(0x00, "Form1 MinButton");
    b.u8(0x35, "Form1 ClientRect code")
        .u32(45, "Form1 ClientRect left")
        .u32(375, "Form1 ClientRect top")
        .u32(15465, "Form1 ClientRect width")
        .u32(8505, "Form1 ClientRect height");
    b.u8(0x46, "Form1 StartUpPosition code").u8(3, "Form1 StartUpPosition");
    endRecord(b, "Form1");
    // A 01 separator is followed by a first child, 03 by a sibling; 02 steps up one level and 04
    // ends the description.
    b.u8(0x01, "after Form1");

    beginRecord(b, "Frame1", 1, 0x03);
    // Item codes belong to the record's class: a rectangle is 0x05 in a frame or label, 0x04 in a
    // button and 0x03 in an image.
    b.u8(0x05, "Frame1 Rect code");
    rect(b, "Frame1 Rect", 8570, 170, 6270, 7630);
    b.u8(0x12, "Frame1 TabIndex code").u16(6, "Frame1 TabIndex");
    endRecord(b, "Frame1");
    b.u8(0x01, "after Frame1");

    beginRecord(b, "C1", 2, 0x04);
    b.u8(0x01, "C1 Caption code").text(kDone1, "C1 Caption");
    b.u8(0x04, "C1 Rect code");
    rect(b, "C1 Rect", 240, 2520, 2895, 1575);
    b.u8(0x11, "C1 TabIndex code").u16(7, "C1 TabIndex");
    b.u8(0x1D, "C1 Font code");
    font(b, "C1 Font", 204, 0x02, 700, 157500);
    endRecord(b, "C1");
    b.u8(0x03, "after C1");

    beginRecord(b, "Label1", 3, 0x01);
    b.u8(0x01, "Label1 Caption code").text(kHeading, "Label1 Caption");
    b.u8(0x03, "Label1 BackColor code").u32(0x00FFFFFF, "Label1 BackColor");
    b.u8(0x04, "Label1 ForeColor code").u32(0x00000080, "Label1 ForeColor");
    b.u8(0x05, "Label1 Rect code");
    rect(b, "Label1 Rect", 240, 240, 5800, 2175);
    b.u8(0x12, "Label1 TabIndex code").u16(13, "Label1 TabIndex");
    b.u8(0x13, "Label1 BorderStyle code").u8(1, "Label1 BorderStyle");
    b.u8(0x14, "Label1 Alignment code").u8(2, "Label1 Alignment");
    b.u8(0x25, "Label1 Font code");
    font(b, "Label1 Font", 204, 0x06, 700, 180000);
    endRecord(b, "Label1");
    b.u8(0x02, "after Label1").u8(0x03, "after Label1 2");

    beginRecord(b, "Label3", 4, 0x01);
    b.u8(0x01, "Label3 Caption code").text("?", "Label3 Caption");
    b.u8(0x03, "Label3 BackColor code").u32(0x00800000, "Label3 BackColor");
    b.u8(0x04, "Label3 ForeColor code").u32(0x00FFFFFF, "Label3 ForeColor");
    b.u8(0x05, "Label3 Rect code");
    rect(b, "Label3 Rect", 13860, 7800, 975, 495);
    b.u8(0x12, "Label3 TabIndex code").u16(16, "Label3 TabIndex");
    b.u8(0x13, "Label3 BorderStyle code").u8(1, "Label3 BorderStyle");
    b.u8(0x14, "Label3 Alignment code").u8(2, "Label3 Alignment");
    b.u8(0x25, "Label3 Font code");
    font(b, "Label3 Font", 204, 0x00, 700, 187500);
    endRecord(b, "Label3");
    b.u8(0x03, "after Label3");

    const auto bitmap = makeBitmapFile(2, 1);
    beginRecord(b, "Im1", 5, 0x18);
    // The outer length covers the tag and the image length, 4 bytes each, as well as the bitmap,
    // hence the 8.
    b.u8(0x02, "Im1 Picture code")
        .u32(static_cast<std::uint32_t>(8 + bitmap.size()), "Im1 Picture length")
        .bytes({0x6C, 0x74, 0x00, 0x00}, "Im1 Picture tag")
        .u32(static_cast<std::uint32_t>(bitmap.size()), "Im1 Picture image length")
        .bytes(bitmap, "Im1 Picture file");
    b.u8(0x03, "Im1 Rect code");
    rect(b, "Im1 Rect", 600, 240, 3750, 2505);
    b.u8(0x0A, "Im1 Stretch code").u8(0xFF, "Im1 Stretch");
    b.u8(0x0F, "Im1 BorderStyle code").u8(1, "Im1 BorderStyle");
    endRecord(b, "Im1");
    b.u8(0x02, "after Im1").u8(0x04, "after Im1 2");

    // The header before the length field is 4 + 1 + 48 + 36 = 89 bytes, so the stored length
    // counts its own four bytes and everything after.
    b.patchU32("length", static_cast<std::uint32_t>(b.size() - 89));
    return b;
}

} // namespace forms::test
