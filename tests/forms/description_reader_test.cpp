/*
 * Tests readDescription on the block that buildSmallForm makes: first the tree and property values
 * it yields, then the exact error for each of many damaged copies. The valid cases look up
 * positions by the builder's field names, while the damaged ones compare complete messages with
 * literal offsets, so a change to the small form's layout means updating those messages and kFile.
 * Each malformed row is applied to a fresh MutableBlock and run as its own test. A final loop cuts
 * the block at every shorter length and expects failure each time.
 */
#include "forms/description_reader.h"
#include "forms/guid.h"
#include "tests/forms/mutable_block.h"
#include "tests/forms/small_form.h"

#include <cctype>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>

namespace forms {
namespace {

using test::buildSmallForm;
using test::MutableBlock;

// Fetches the properties of one record as the type the test expects. A bad index or a record of
// another class throws, which fails the test instead of reading the wrong alternative. The
// reference points into d, so d must outlive it.
template <typename P> const P& propertiesOf(const Description& d, std::size_t index) {
    return std::get<P>(d.records.at(index).properties);
}

// The parameter type makes the compiler check that a stored text converts to std::string_view; no
// characters are copied on the way, so the data pointer can still be compared with the block.
std::string_view asChars(std::string_view s) {
    return s;
}

// True when the whole range lies in the block. The upper comparison allows equality because first
// + size is one past the last byte, so a range ending exactly at the block's end counts as inside.
bool inside(std::span<const std::byte> block, const void* data, std::size_t size) {
    const auto* first = reinterpret_cast<const std::byte*>(data);
    return first >= block.data() && first + size <= block.data() + block.size();
}

// Walks through the undamaged form: header ids, then the shape of the tree, then a selection of
// property values from the form, a frame, a label and an image.
TEST(DescriptionReader, ReadsTheTreeOfTheSmallForm) {
    const auto fields = buildSmallForm();
    const auto result = readDescription(fields.block());
    ASSERT_TRUE(result.ok()) << result.error().message;
    const Description& d = result.value();

    EXPECT_EQ(formatGuid(d.formId), "6f1c2a4e-93d0-4b7a-8e21-5c3d9f0a7b64");
    EXPECT_EQ(formatGuid(d.interfaceId), "a3e5b7c9-1d2f-4e6a-8b0c-2d4f6a8c0e13");
    EXPECT_EQ(d.classId, kFormClassId);
    // The count leaves out the form itself: the block has six records with ids 0 to 5, and five of
    // them are controls.
    EXPECT_EQ(d.controlCount(), 5);

    struct Expected {
        std::string_view name;
        format::ClassCode classCode;
        std::size_t parent;
    };
    using format::ClassCode;
    // The parent is an index into the records, not a depth. C1 and Label1 sit under Frame1 at
    // index 1, while Label3 and Im1 come after that list has closed and belong to the form at
    // index 0 again.
    const Expected expected[] = {
        {"Form1", ClassCode::Form, kNoParent}, {"Frame1", ClassCode::Frame, 0},
        {"C1", ClassCode::CommandButton, 1},   {"Label1", ClassCode::Label, 1},
        {"Label3", ClassCode::Label, 0},       {"Im1", ClassCode::Image, 0},
    };
    // Must stop the test on a mismatch, because the loop below indexes expected by the number of
    // records read.
    ASSERT_EQ(d.records.size(), std::size(expected));
    for (std::size_t i = 0; i < d.records.size(); ++i) {
        const ControlRecord& r = d.records[i];
        EXPECT_EQ(r.id, i);
        EXPECT_EQ(r.name, expected[i].name);
        EXPECT_EQ(r.classCode, expected[i].classCode) << r.name;
        EXPECT_EQ(r.parent, expected[i].parent) << r.name;
        // A record's offset is that of its size field, the first field of the record, and it
        // counts from the start of the block rather than from the end of the header.
        EXPECT_EQ(r.offset, fields.offsetOf(std::string(r.name) + " size"));
    }

    const auto& form = propertiesOf<FormProperties>(d, 0);
    EXPECT_EQ(form.caption->bytes, "Pomvarel!");
    EXPECT_EQ(form.borderStyle, 1);
    EXPECT_EQ(form.name->bytes, "Form1");
    EXPECT_EQ(form.maxButton, false);
    EXPECT_EQ(form.minButton, false);
    EXPECT_EQ(form.clientRect, (ClientRect{45, 375, 15465, 8505}));
    EXPECT_EQ(form.startUpPosition, 3);

    const auto& frame = propertiesOf<FrameProperties>(d, 1);
    EXPECT_EQ(frame.rect, (Rect{8570, 170, 6270, 7630}));
    EXPECT_EQ(frame.tabIndex, 6);

    const auto& heading = propertiesOf<LabelProperties>(d, 3);
    // Captions stay as the stored code-page bytes; the reader does not decode them. decodeCp1251
    // turns these into the Russian word and colon checked in the Cp1251 tests.
    EXPECT_EQ(heading.caption->bytes, "\xC7\xE0\xE4\xE0\xED\xE8\xE5:");
    EXPECT_EQ(heading.tabIndex, 13);
    EXPECT_EQ(heading.borderStyle, 1);
    EXPECT_EQ(heading.alignment, 2);
    ASSERT_TRUE(heading.font);
    EXPECT_EQ(heading.font->charset, 204);
    EXPECT_TRUE(heading.font->italic());
    EXPECT_TRUE(heading.font->underline());
    EXPECT_TRUE(heading.font->bold());
    EXPECT_EQ(heading.font->size, 180000u);
    EXPECT_EQ(heading.font->face, "Times New Roman");

    const auto& piece = propertiesOf<ImageProperties>(d, 5);
    ASSERT_TRUE(piece.picture);
    EXPECT_EQ(piece.picture->file.size(), 62u);
    // Two 24-bit pixels take 6 bytes, padded to a row of 8. With one row, the file is 54 + 8 = 62
    // bytes, and pixels() gives just the last 8.
    EXPECT_EQ(piece.picture->info, (BitmapInfo{2, 1, 8}));
    EXPECT_EQ(piece.picture->pixels().size(), 8u);
    EXPECT_EQ(piece.stretch, true);
    EXPECT_EQ(piece.borderStyle, 1);
}

TEST(DescriptionReader, FormItemsOfFourBytesAreReadWhole) {
    // 0x19 holds 01 00 42 00: taking one byte for it would meet 0x00 as the next code.
    const auto fields = buildSmallForm();
    const auto result = readDescription(fields.block());
    ASSERT_TRUE(result.ok()) << result.error().message;
    const auto& form = propertiesOf<FormProperties>(result.value(), 0);
    EXPECT_EQ(form.backColor, Colour{0x00420001});
    // The value is stored low byte first as 01 00 42 00, giving 0x00420001. Red is the lowest byte
    // and blue the third, the reverse of the usual RRGGBB notation.
    EXPECT_EQ(form.backColor->blue(), 0x42);
    EXPECT_EQ(form.backColor->red(), 0x01);
    EXPECT_EQ(form.helpContextId, -1);
    EXPECT_EQ(form.borderStyle, 1); // the item after 0x19
}

// A property code has meaning only together with the record's class. Looking codes up in one
// shared table would read a button's rectangle as a label's text colour, and the two also differ
// in size, so the rest of the record would be misread as well.
TEST(DescriptionReader, SameCodeMeansDifferentPropertiesPerClass) {
    const auto fields = buildSmallForm();
    const auto result = readDescription(fields.block());
    ASSERT_TRUE(result.ok()) << result.error().message;
    const Description& d = result.value();
    const auto& button = propertiesOf<CommandButtonProperties>(d, 2);
    const auto& help = propertiesOf<LabelProperties>(d, 4);
    const auto& piece = propertiesOf<ImageProperties>(d, 5);
    EXPECT_EQ(button.rect, (Rect{240, 2520, 2895, 1575})); // 0x04 in a CommandButton
    EXPECT_EQ(help.foreColor, Colour{0x00FFFFFF});         // 0x04 in a Label
    EXPECT_EQ(piece.rect, (Rect{600, 240, 3750, 2505}));   // 0x03 in an Image
    EXPECT_EQ(help.backColor, Colour{0x00800000});         // 0x03 in a Label
    EXPECT_EQ(button.tabIndex, 7);                         // 0x11 in a CommandButton
    EXPECT_EQ(help.tabIndex, 16);                          // 0x12 in a Label
}

// The three extra bytes are the 16-bit length in front and the NUL behind. The length counts
// neither of them: the one-character caption is stored as 01 00 3F 00, and the next property code
// follows 4 bytes after the length field. The stored layout is checked first, so a failure shows
// whether the builder or the reader is off.
TEST(DescriptionReader, TextOfNCharactersTakesNPlusThreeBytes) {
    const auto fields = buildSmallForm();
    const std::size_t at = fields.offsetOf("Label3 Caption length");
    const std::vector<std::byte> stored(fields.block().begin() + static_cast<std::ptrdiff_t>(at),
                                        fields.block().begin() + static_cast<std::ptrdiff_t>(at) +
                                            4);
    EXPECT_EQ(stored, test::bytesOf({0x01, 0x00, 0x3F, 0x00}));
    EXPECT_EQ(fields.offsetOf("Label3 BackColor code"), at + 4);

    const auto result = readDescription(fields.block());
    ASSERT_TRUE(result.ok()) << result.error().message;
    EXPECT_EQ(propertiesOf<LabelProperties>(result.value(), 4).caption->bytes, "?");
}

// Compares addresses, not only contents, to prove that the reader hands out views. A caller must
// therefore keep the block alive and unmoved for as long as it uses the Description.
TEST(DescriptionReader, TextsNamesAndPicturesAreViewsIntoTheBlock) {
    const auto fields = buildSmallForm();
    // Bound by reference on purpose: a copy would have another address, and the pointer
    // comparisons below would fail.
    const auto& block = fields.block();
    const auto result = readDescription(block);
    ASSERT_TRUE(result.ok()) << result.error().message;
    const Description& d = result.value();
    for (const ControlRecord& r : d.records) {
        EXPECT_TRUE(inside(block, r.name.data(), r.name.size())) << r.name;
    }
    const auto caption = asChars(propertiesOf<FormProperties>(d, 0).caption->bytes);
    EXPECT_EQ(caption.data(),
              reinterpret_cast<const char*>(block.data()) + fields.offsetOf("Form1 Caption"));
    const auto face = propertiesOf<CommandButtonProperties>(d, 2).font->face;
    EXPECT_EQ(face.data(),
              reinterpret_cast<const char*>(block.data()) + fields.offsetOf("C1 Font face"));
    const auto file = propertiesOf<ImageProperties>(d, 5).picture->file;
    EXPECT_EQ(file.data(), block.data() + fields.offsetOf("Im1 Picture file"));
}

// One row of the table of damaged blocks: a short description, the change to make to a valid
// block, and the complete error text expected. The description also becomes the test's name
// through caseName, so two rows must not reduce to the same letters and digits, because GoogleTest
// refuses duplicate names.
struct Malformed {
    const char* what;
    std::function<void(MutableBlock&)> mutate;
    const char* message;
};

// The bitmap of Im1 starts at 0x01C6; its fields lie at the usual offsets from there.
constexpr std::size_t kFile = 0x01C6;
// A macro rather than a constant, because only string literals can be joined by writing them side
// by side.
#define BITMAP "(record 5 \"Im1\", property 0x02 Picture, bitmap): "

// Offsets follow from the small form's layout. Frame1 starts at 0x00A6 and takes 28 bytes, so its
// end mark is at 0x00C1 and its separator at 0x00C2. With size 29 the mark is met one byte early,
// at record offset 27 instead of 28; with 27 the end moves to 0x00C0 and cuts the TabIndex word at
// 0x00BF in half. The least size of 10 is size 4, id 1, name length 2, NUL 1, class 1 and end mark
// 1.
const Malformed kMalformed[] = {
    // Truncations, with the header's length made to agree where the walk is meant to meet them.
    {"empty block", [](MutableBlock& m) { m.truncate(0); },
     "offset 0x0000 (header): header of 93 bytes runs past the end of the block at 0x0000"},
    {"block ends inside the header", [](MutableBlock& m) { m.truncate(50); },
     "offset 0x0000 (header): header of 93 bytes runs past the end of the block at 0x0032"},
    {"block ends after the header", [](MutableBlock& m) { m.truncate(93); },
     "offset 0x0059 (header): length 443 gives a description of 532 bytes, but the block holds "
     "93"},
    {"block ends inside a record size",
     [](MutableBlock& m) {
         // Leaves two of the four size bytes, so the block ends at 0x00A6 + 2 = 0x00A8. Without
         // the corrected header length, the length check would fail first and the walk would not
         // start.
         m.truncate(m.at("Frame1 size") + 2);
         m.fixLength();
     },
     "offset 0x00A6 (record 1): record size field runs past the end of the block at 0x00A8"},
    {"block ends inside a record",
     [](MutableBlock& m) {
         // The size field is whole here and promises 28 bytes, up to 0x00C2, but the block stops
         // at 0x00B4. The reader has to compare the size with what is left before it reads the
         // record's fields.
         m.truncate(m.at("Frame1 class"));
         m.fixLength();
     },
     "offset 0x00A6 (record 1): record of 28 bytes runs past the end of the block at 0x00B4"},
    {"block ends before a separator",
     [](MutableBlock& m) {
         // Frame1 is complete, so the error belongs to the gap after it: the message says "after
         // record 1" and the offset equals the end of the block.
         m.truncate(m.at("after Frame1"));
         m.fixLength();
     },
     "offset 0x00C2 (after record 1 \"Frame1\"): separator runs past the end of the block at "
     "0x00C2"},
    {"block ends before its last separator",
     [](MutableBlock& m) {
         // Two separators follow Im1: the first closes the form's child list and the second ends
         // the description. Cutting only the second shows that closing the last open list does not
         // count as the end.
         m.truncate(m.at("after Im1 2"));
         m.fixLength();
     },
     "offset 0x0213 (after record 5 \"Im1\"): separator runs past the end of the block at 0x0213"},

    // Header.
    {"bad magic", [](MutableBlock& m) { m.set8("magic", 0xFE); },
     "offset 0x0000 (header): magic FE CC 31 00, expected FF CC 31 00"},
    {"class id not Form's", [](MutableBlock& m) { m.set8("class id", 0x3B); },
     "offset 0x0025 (header): class id 33ad4f3b-6699-11cf-b70c-00aa0060d393, expected "
     "33ad4f3a-6699-11cf-b70c-00aa0060d393 (Form)"},
    {"reserved byte set", [](MutableBlock& m) { m.set8("reserved 17", 0x01); },
     "offset 0x0046 (header): reserved byte 0x01, expected 0"},
    {"length one short", [](MutableBlock& m) { m.add32("length", -1); },
     "offset 0x0059 (header): length 442 gives a description of 531 bytes, but the block holds "
     "532"},
    {"length one long", [](MutableBlock& m) { m.add32("length", 1); },
     "offset 0x0059 (header): length 444 gives a description of 533 bytes, but the block holds "
     "532"},
    {"control count above the highest id", [](MutableBlock& m) { m.set8("control count", 6); },
     "offset 0x0004 (header): control count 6, but the description holds 5 controls"},
    {"control count below the highest id", [](MutableBlock& m) { m.set8("control count", 4); },
     "offset 0x01B1 (record 5): control id 5, above the header's control count 4"},

    // Record framing.
    {"id out of storing order", [](MutableBlock& m) { m.set8("Frame1 id", 2); },
     "offset 0x00AA (record 1): control id 2, expected 1 (the storing order)"},
    {"missing end mark", [](MutableBlock& m) { m.set8("Frame1 end mark", 0x00); },
     "offset 0x00C1 (record 1 \"Frame1\"): byte 0x00 at the record's last byte, expected the end "
     "mark 0xFF"},
    {"record size one too big", [](MutableBlock& m) { m.add32("Frame1 size", 1); },
     "offset 0x00C1 (record 1 \"Frame1\"): end mark 0xFF at record offset 27, but the record size "
     "29 puts it at 28"},
    {"record size one too small", [](MutableBlock& m) { m.add32("Frame1 size", -1); },
     "offset 0x00BF (record 1 \"Frame1\", property 0x12 TabIndex): word of 2 bytes runs past the "
     "record's end mark at 0x00C0"},
    {"record size below the fixed fields", [](MutableBlock& m) { m.set32("Frame1 size", 9); },
     "offset 0x00A6 (record 1): record size 9, expected at least 10"},
    {"record size past the block", [](MutableBlock& m) { m.set32("Frame1 size", 1000); },
     "offset 0x00A6 (record 1): record of 1000 bytes runs past the end of the block at 0x0214"},
    {"record size of 2^32 - 1", [](MutableBlock& m) { m.set32("Frame1 size", 0xFFFFFFFF); },
     "offset 0x00A6 (record 1): record of 4294967295 bytes runs past the end of the block at "
     "0x0214"},
    {"empty name", [](MutableBlock& m) { m.set16("Frame1 name length", 0); },
     "offset 0x00AD (record 1): empty name, expected ASCII letters and digits"},
    {"name past the record", [](MutableBlock& m) { m.set16("Frame1 name length", 40); },
     "offset 0x00AD (record 1): name of 40 bytes runs past the record's end mark at 0x00C1"},
    {"name with a dash", [](MutableBlock& m) { m.set8(m.at("Frame1 name") + 5, '-'); },
     "offset 0x00B2 (record 1): name holds byte 0x2D, expected ASCII letters and digits"},
    {"no NUL after the name", [](MutableBlock& m) { m.set8("Frame1 name NUL", 'x'); },
     "offset 0x00B3 (record 1): byte 0x78 after the name, expected its NUL"},
    {"unknown class code", [](MutableBlock& m) { m.set8("Frame1 class", 0x07); },
     "offset 0x00B4 (record 1 \"Frame1\"): unknown class code 0x07"},
    {"first record not the form", [](MutableBlock& m) { m.set8("Form1 class", 0x03); },
     "offset 0x006A (record 0 \"Form1\"): class Frame, expected Form for the first record"},
    {"a second form", [](MutableBlock& m) { m.set8("Frame1 class", 0x0D); },
     "offset 0x00B4 (record 1 \"Frame1\"): class Form, but only the first record is the form"},

    // Property codes.
    {"descending code", [](MutableBlock& m) { m.set8("Form1 BorderStyle code", 0x10); },
     "offset 0x007D (record 0 \"Form1\"): property code 0x10 after 0x19, codes must ascend"},
    {"repeated code", [](MutableBlock& m) { m.set8("Frame1 TabIndex code", 0x05); },
     "offset 0x00BE (record 1 \"Frame1\"): property code 0x05 after 0x05, codes must ascend"},
    {"unknown code", [](MutableBlock& m) { m.set8("Label3 Alignment code", 0x15); },
     "offset 0x018E (record 4 \"Label3\"): unknown property code 0x15 for class Label"},
    {"a Label's code in a CommandButton", [](MutableBlock& m) { m.set8("C1 Font code", 0x25); },
     "offset 0x00F2 (record 2 \"C1\"): unknown property code 0x25 for class CommandButton"},

    // Values.
    {"Boolean neither true nor false", [](MutableBlock& m) { m.set8("Form1 MaxButton", 0x01); },
     "offset 0x008E (record 0 \"Form1\", property 0x26 MaxButton): Boolean 0x01, expected 0xFF "
     "or 0x00"},
    {"font version 2", [](MutableBlock& m) { m.set8("C1 Font version", 2); },
     "offset 0x00F3 (record 2 \"C1\", property 0x1D Font): font version 2, expected 1"},
    {"face name past the record", [](MutableBlock& m) { m.set8("C1 Font face length", 16); },
     "offset 0x00FE (record 2 \"C1\", property 0x1D Font): face name of 16 bytes runs past the "
     "record's end mark at 0x010D"},
    {"text length past the record", [](MutableBlock& m) { m.set16("Label3 Caption length", 64); },
     "offset 0x0174 (record 4 \"Label3\", property 0x01 Caption): text of 64 bytes runs past the "
     "record's end mark at 0x01AB"},
    {"text without its NUL", [](MutableBlock& m) { m.set8("Label3 Caption NUL", 'x'); },
     "offset 0x0175 (record 4 \"Label3\", property 0x01 Caption): byte 0x78 after the text, "
     "expected its NUL"},
    {"colour with a fourth byte", [](MutableBlock& m) { m.set32("Label3 BackColor", 0x01800000); },
     "offset 0x0177 (record 4 \"Label3\", property 0x03 BackColor): colour 0x01800000, expected a "
     "fourth byte of 0 (0x00BBGGRR)"},

    // Picture items.
    {"image length not L - 8", [](MutableBlock& m) { m.add32("Im1 Picture image length", 1); },
     "offset 0x01C2 (record 5 \"Im1\", property 0x02 Picture): image length 63, expected 62 "
     "(picture length 70 - 8)"},
    {"picture tag not lt", [](MutableBlock& m) { m.set8(m.at("Im1 Picture tag") + 1, 'u'); },
     "offset 0x01BE (record 5 \"Im1\", property 0x02 Picture): picture tag 6C 75 00 00, expected "
     "6C 74 00 00 (\"lt\")"},
    {"picture past the record", [](MutableBlock& m) { m.set32("Im1 Picture length", 1000); },
     "offset 0x01BE (record 5 \"Im1\", property 0x02 Picture): picture of 1000 bytes runs past the "
     "record's end mark at 0x0211"},
    {"picture length of 2^32 - 1",
     [](MutableBlock& m) { m.set32("Im1 Picture length", 0xFFFFFFFF); },
     "offset 0x01BE (record 5 \"Im1\", property 0x02 Picture): picture of 4294967295 bytes runs "
     "past the record's end mark at 0x0211"},
    {"picture length below 8", [](MutableBlock& m) { m.set32("Im1 Picture length", 4); },
     "offset 0x01BA (record 5 \"Im1\", property 0x02 Picture): picture length 4, expected at "
     "least 8 (tag and image length)"},
    {"bitmap shorter than its headers",
     [](MutableBlock& m) {
         // Both lengths shrink together, 48 and 40, so the rule that the image length is the
         // picture length less 8 still holds and the bitmap's own header check is the one to fail.
         m.set32("Im1 Picture length", 8 + 40);
         m.set32("Im1 Picture image length", 40);
     },
     "offset 0x01C6 " BITMAP "bitmap file of 40 bytes, shorter than its 54 bytes of headers"},

    // Bitmap files.
    {"not BM", [](MutableBlock& m) { m.set8(kFile + 1, 'N'); },
     "offset 0x01C6 " BITMAP "file type 42 4E, expected 42 4D (\"BM\")"},
    {"bfSize not the file's length", [](MutableBlock& m) { m.set32(kFile + 2, 63); },
     "offset 0x01C8 " BITMAP "file size field 63, expected the file's length 62"},
    {"reserved field set", [](MutableBlock& m) { m.set16(kFile + 8, 1); },
     "offset 0x01CE " BITMAP "reserved field 1, expected 0"},
    {"pixel offset 58", [](MutableBlock& m) { m.set32(kFile + 10, 58); },
     "offset 0x01D0 " BITMAP "pixel data offset 58, expected 54"},
    {"information header of 108 bytes", [](MutableBlock& m) { m.set32(kFile + 14, 108); },
     "offset 0x01D4 " BITMAP "information header size 108, expected 40"},
    {"width 0", [](MutableBlock& m) { m.set32(kFile + 18, 0); },
     "offset 0x01D8 " BITMAP "width 0, expected above 0"},
    {"top-down rows", [](MutableBlock& m) { m.set32(kFile + 22, 0xFFFFFFFF); },
     "offset 0x01DC " BITMAP "height -1, expected above 0 (bottom-up rows)"},
    {"two planes", [](MutableBlock& m) { m.set16(kFile + 26, 2); },
     "offset 0x01E0 " BITMAP "2 planes, expected 1"},
    {"32 bits per pixel", [](MutableBlock& m) { m.set16(kFile + 28, 32); },
     "offset 0x01E2 " BITMAP "32 bits per pixel, expected 24"},
    {"compressed", [](MutableBlock& m) { m.set32(kFile + 30, 1); },
     "offset 0x01E4 " BITMAP "compression 1, expected 0 (uncompressed)"},
    {"biSizeImage 0", [](MutableBlock& m) { m.set32(kFile + 34, 0); },
     "offset 0x01E8 " BITMAP "image size field 0, expected 8 (row length 8 x height 1)"},
    {"colour table", [](MutableBlock& m) { m.set32(kFile + 46, 1); },
     "offset 0x01F4 " BITMAP "colours used 1, expected 0 (no colour table)"},
    {"a byte after the last row, every length grown to match",
     [](MutableBlock& m) {
         // Goes in right behind the 62-byte file and moves the rest of the block up by one. The
         // length fields changed below all lie before this point, so their own positions stay the
         // same.
         m.insert(kFile + 62, 0x00);
         // From here the lengths are corrected from the innermost outwards: file, image, picture,
         // record, header. One left out would give a mismatch at that level instead. The image
         // size field keeps its 8, so the only thing wrong is that 54 + 8 x 1 makes 62 and not 63.
         m.set32(kFile + 2, 63);
         m.add32("Im1 Picture image length", 1);
         m.add32("Im1 Picture length", 1);
         m.add32("Im1 size", 1);
         // Comes after the insertion because the header's length has to match the final size of
         // the block.
         m.fixLength();
     },
     "offset 0x01C6 " BITMAP "bitmap file of 63 bytes, expected 54 + row length 8 x height 1 = "
     "62"},

    // Separators.
    {"bad separator", [](MutableBlock& m) { m.set8("after C1", 0x05); },
     "offset 0x010E (after record 2 \"C1\"): separator 0x05, expected 0x01, 0x02, 0x03 or 0x04"},
    {"a sibling of the form", [](MutableBlock& m) { m.set8("after Form1", 0x03); },
     "offset 0x00A5 (after record 0 \"Form1\"): separator 0x03 at the top level, where the form "
     "can have no sibling"},
    {"children under a button", [](MutableBlock& m) { m.set8("after C1", 0x01); },
     "offset 0x010E (after record 2 \"C1\"): separator 0x01 opens a child list under class "
     "CommandButton, which holds no children"},
    {"end of a list never opened", [](MutableBlock& m) { m.set8("after Im1 2", 0x02); },
     "offset 0x0213 (after record 5 \"Im1\"): separator 0x02 with no child list open"},
    {"end of description with lists open", [](MutableBlock& m) { m.set8("after Label1", 0x04); },
     "offset 0x0160 (after record 3 \"Label1\"): separator 0x04 with 2 child list(s) still open"},
    {"children after the end of a list", [](MutableBlock& m) { m.set8("after Label1 2", 0x01); },
     "offset 0x0161 (after record 3 \"Label1\"): separator 0x01 after 0x02, expected 0x02, 0x03 "
     "or 0x04"},
    {"a byte after the end of the description",
     [](MutableBlock& m) {
         // The new byte lands at 0x0214, just past the old end. With the header's length corrected
         // to cover it, the walk itself has to notice that something follows the final separator.
         m.append(0x00);
         m.fixLength();
     },
     "offset 0x0214 (after record 5 \"Im1\"): 1 byte(s) after the end-of-description separator, "
     "expected none"},
};

#undef BITMAP

// Needs no members of its own; it only ties the Malformed parameter to the test below.
class DescriptionReaderMalformed : public testing::TestWithParam<Malformed> {};

// Builds a new small form for each row, so one mutation cannot leak into the next. A mutation can
// break more than one rule, and the full message pins down which one is reported, which makes the
// order of the reader's checks part of what is tested.
TEST_P(DescriptionReaderMalformed, FailsWithTheFirstError) {
    MutableBlock block(buildSmallForm());
    GetParam().mutate(block);
    const auto result = readDescription(block.bytes());
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().message, GetParam().message);
    // The message opens with the offset the error carries.
    char prefix[32];
    // At least four upper-case hex digits, as in the messages: offset 531 gives "offset 0x0213 ".
    // The closing space keeps a longer number from matching by its first digits.
    std::snprintf(prefix, sizeof prefix, "offset 0x%04zX ", result.error().offset);
    // Searching backwards from position 0 can match only at the start, so this is a starts-with
    // test. It ties the error's separate offset to the one in its text.
    EXPECT_EQ(result.error().message.rfind(prefix, 0), 0u);
}

// Turns a row's description into a name GoogleTest accepts, which may hold only letters, digits
// and underscores. Other characters are dropped and the next letter is raised: "bad magic" becomes
// "BadMagic", and "record size of 2^32 - 1" becomes "RecordSizeOf2321".
std::string caseName(const testing::TestParamInfo<Malformed>& info) {
    std::string name;
    bool upper = true;
    for (const char c : std::string_view(info.param.what)) {
        // The cast matters because the character functions are undefined for negative values,
        // which a plain char may hold.
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
            upper = false;
        } else {
            upper = true;
        }
    }
    return name;
}

// Creates one separately named test per row, so a single row can be picked with a filter and one
// failure does not hide the others.
INSTANTIATE_TEST_SUITE_P(OneMutation, DescriptionReaderMalformed, testing::ValuesIn(kMalformed),
                         caseName);

// Complements the table, which cuts at a few chosen fields, by cutting at all 532 lengths from 0
// to 531. Only failure is checked, not the message, since the error depends on where the cut
// falls.
TEST(DescriptionReader, EveryTruncationFailsWithoutReadingPastTheEnd) {
    // Copies to a buffer of exactly the truncated size, so a sanitizer sees any read past it.
    const auto fields = buildSmallForm();
    const auto& whole = fields.block();
    // Stops short of the full size, because the uncut block is valid and would be accepted.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        std::vector<std::byte> cut(whole.begin(),
                                   whole.begin() + static_cast<std::ptrdiff_t>(size));
        // Below 93 bytes the length field at offset 89 is not complete, so there is nothing to
        // correct and writing to it would run past the buffer.
        if (cut.size() >= 93) { // let the walk, not the length check, meet the end
            // The header's length leaves out the first 89 bytes: the whole block stores 532 - 89 =
            // 443, and a cut at 93 stores 4, which makes the first record meet the end at once.
            const auto length = static_cast<std::uint32_t>(cut.size() - 89);
            // Written low byte first, the order in which the reader assembles its numbers.
            for (std::size_t i = 0; i < 4; ++i) {
                cut[89 + i] = std::byte{static_cast<std::uint8_t>(length >> (8 * i))};
            }
        }
        EXPECT_FALSE(readDescription(cut).ok()) << "size " << size;
    }
}

} // namespace
} // namespace forms
