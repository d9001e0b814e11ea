// Reads the project image that is built into the game back the way the run time does, and holds
// it against Form1's layout written out here on its own, value by value.

#include "forms/description.h"
#include "forms/description_reader.h"
#include "forms/format.h"
#include "forms/project_image.h"
#include "game_window/embedded_project.h"
#include "game_window/form1_ids.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace forms {
// Readable failures for the values compared below.
void PrintTo(const Colour& colour, std::ostream* out) {
    *out << "0x" << std::hex << colour.value << std::dec;
}
void PrintTo(const Rect& r, std::ostream* out) {
    *out << "{" << r.left << ", " << r.top << ", " << r.width << ", " << r.height << "}";
}
// GoogleTest finds these printers by argument-dependent lookup, so they must stay in the namespace
// of the types. The flags are widened to int because a stream would print an 8-bit value as a
// character.
void PrintTo(const Font& f, std::ostream* out) {
    *out << "{charset " << f.charset << ", flags " << int{f.flags} << ", weight " << f.weight
         << ", size " << f.size << ", \"" << f.face << "\"}";
}
} // namespace forms

namespace {

using forms::Colour;
using forms::Font;
using forms::Rect;
using forms::format::ClassCode;

// Assembles the value from bytes, lowest first, so neither the machine's byte order nor the
// alignment of the offset matters: 48 00 00 00 gives 72. The reader under test is not involved,
// which makes this a second opinion on sizes and offsets. The caller must keep offset + 3 inside
// the span.
std::uint32_t read32(std::span<const std::byte> bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value |= std::to_integer<std::uint32_t>(bytes[offset + i]) << (8 * i);
    }
    return value;
}

std::uint16_t read16(std::span<const std::byte> bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(std::to_integer<unsigned>(bytes[offset]) |
                                      std::to_integer<unsigned>(bytes[offset + 1]) << 8);
}

std::vector<std::uint8_t> toVector(std::span<const std::byte> bytes) {
    std::vector<std::uint8_t> out(bytes.size());
    std::memcpy(out.data(), bytes.data(), bytes.size());
    return out;
}

// --- Form1's layout, as the window was designed ---------------------------------------------

constexpr std::uint8_t kNoId = 0xFF;

// Red is the lowest byte and blue the third, so 0x00800000 is a dark blue and 0x00000080 a dark
// red.
constexpr Colour kNavy{0x00800000};
constexpr Colour kWhite{0x00FFFFFF};
constexpr Colour kMaroon{0x00000080};

constexpr Font kButtonFont{
    .charset = 204, .flags = 0x02, .weight = 700, .size = 157500, .face = "Times New Roman"};
constexpr Font kBoardFont{
    .charset = 204, .flags = 0x00, .weight = 400, .size = 180000, .face = "Times New Roman"};
constexpr Font kHeadingFont{
    .charset = 204, .flags = 0x06, .weight = 700, .size = 180000, .face = "Times New Roman"};
constexpr Font kHelpFont{
    .charset = 204, .flags = 0x00, .weight = 700, .size = 187500, .face = "Times New Roman"};
constexpr Font kCreditFont{
    .charset = 204, .flags = 0x00, .weight = 400, .size = 97500, .face = "Times New Roman"};
constexpr Font kTileFont{
    .charset = 0, .flags = 0x00, .weight = 700, .size = 997500, .face = "Times New Roman"};

// "Задание N выполнено!" in code page 1251.
#define DONE_CAPTION(digit)                                                                        \
    "\xC7\xE0\xE4\xE0\xED\xE8\xE5 " digit " \xE2\xFB\xEF\xEE\xEB\xED\xE5\xED\xEE!"

/// The items that records of several classes share; an absent value means no item.
struct Expected {
    std::string_view name{};
    ClassCode classCode{};
    // Index of the parent's record, which is also its id. kNoId marks the form itself and is
    // turned into forms::kNoParent for the comparison.
    std::uint8_t parent{};
    std::optional<std::string_view> caption{}; // code page 1251
    std::optional<Rect> rect{};
    std::optional<std::uint16_t> tabIndex{};
    std::optional<Colour> backColor{};
    std::optional<Colour> foreColor{};
    std::optional<std::uint8_t> borderStyle{};
    std::optional<std::uint8_t> alignment{};
    std::optional<Font> font{};
    std::uint32_t recordSize{};             // 0 where it follows from the credit line's words
    std::vector<std::uint8_t> separators{}; // the bytes after the record
};

// Tile LN and picture ImN share kCellN, so they cover the same area. Columns are 3720 apart at a
// width of 3750, an overlap of 30; rows are 2520 apart at a height of 2505, a gap of 15.
constexpr Rect kCell1{600, 240, 3750, 2505};
constexpr Rect kCell2{4320, 240, 3750, 2505};
constexpr Rect kCell3{600, 2760, 3750, 2505};
constexpr Rect kCell4{4320, 2760, 3750, 2505};
constexpr Rect kCell5{600, 5280, 3750, 2505};
constexpr Rect kCell6{4320, 5280, 3750, 2505};

// Form1's own items and the pictures are checked on their own below.
// clang-format off
const std::vector<Expected> kExpected{
    // name     class                      parent caption           rect                          tab  back     fore     border align font     size  separators
    {"Form1",  ClassCode::Form,          kNoId, "Pomvarel!",        {},                           {}, {},      {},      {}, {}, {},           72, {0x01}},
    {"Frame1", ClassCode::Frame,         0,     {},                 Rect{8570, 170, 6270, 7630},  6,  {},      {},      {}, {}, {},           28, {0x01}},
    {"C6",     ClassCode::CommandButton, 1,     DONE_CAPTION("6"),  Rect{3120, 5640, 2895, 1575}, 12, {},      {},      {}, {}, kButtonFont,  75, {0x03}},
    {"C5",     ClassCode::CommandButton, 1,     DONE_CAPTION("5"),  Rect{240, 5640, 2895, 1575},  11, {},      {},      {}, {}, kButtonFont,  75, {0x03}},
    {"C4",     ClassCode::CommandButton, 1,     DONE_CAPTION("4"),  Rect{3120, 4080, 2895, 1575}, 10, {},      {},      {}, {}, kButtonFont,  75, {0x03}},
    {"C3",     ClassCode::CommandButton, 1,     DONE_CAPTION("3"),  Rect{240, 4080, 2895, 1575},  9,  {},      {},      {}, {}, kButtonFont,  75, {0x03}},
    {"C2",     ClassCode::CommandButton, 1,     DONE_CAPTION("2"),  Rect{3120, 2520, 2895, 1575}, 8,  {},      {},      {}, {}, kButtonFont,  75, {0x03}},
    {"C1",     ClassCode::CommandButton, 1,     DONE_CAPTION("1"),  Rect{240, 2520, 2895, 1575},  7,  {},      {},      {}, {}, kButtonFont,  75, {0x03}},
    {"L7",     ClassCode::Label,         1,     {},                 Rect{240, 840, 5800, 1575},   14, kNavy,   kWhite,  1,  2,  kBoardFont,   65, {0x03}},
    {"Label1", ClassCode::Label,         1,     "\xC7\xE0\xE4\xE0\xED\xE8\xE5:", Rect{240, 240, 5800, 2175}, 13, kWhite, kMaroon, 1, 2, kHeadingFont, 81, {0x02, 0x03}},
    {"Label3", ClassCode::Label,         0,     "?",                Rect{13860, 7800, 975, 495},  16, kNavy,   kWhite,  1,  2,  kHelpFont,    74, {0x03}},
    {"Label2", ClassCode::Label,         0,     {},                 Rect{480, 7965, 13455, 375},  15, {},      {},      {}, 2,  kCreditFont,  0,  {0x03}},
    {"L6",     ClassCode::Label,         0,     "6",                kCell6,                       5,  kNavy,   kWhite,  1,  2,  kTileFont,    70, {0x03}},
    {"L5",     ClassCode::Label,         0,     "5",                kCell5,                       4,  kNavy,   kWhite,  1,  2,  kTileFont,    70, {0x03}},
    {"L4",     ClassCode::Label,         0,     "4",                kCell4,                       3,  kNavy,   kWhite,  1,  2,  kTileFont,    70, {0x03}},
    {"L3",     ClassCode::Label,         0,     "3",                kCell3,                       2,  kNavy,   kWhite,  1,  2,  kTileFont,    70, {0x03}},
    {"L2",     ClassCode::Label,         0,     "2",                kCell2,                       1,  kNavy,   kWhite,  1,  2,  kTileFont,    70, {0x03}},
    {"L1",     ClassCode::Label,         0,     "1",                kCell1,                       0,  kNavy,   kWhite,  1,  2,  kTileFont,    70, {0x03}},
    // A picture record is 39 bytes around its bitmap file.
    {"Im6",    ClassCode::Image,         0,     {},                 kCell6,                       {}, {},      {},      1,  {}, {}, 39 + 132838, {0x03}},
    {"Im5",    ClassCode::Image,         0,     {},                 kCell5,                       {}, {},      {},      1,  {}, {}, 39 + 125226, {0x03}},
    {"Im4",    ClassCode::Image,         0,     {},                 kCell4,                       {}, {},      {},      1,  {}, {}, 39 + 131974, {0x03}},
    {"Im3",    ClassCode::Image,         0,     {},                 kCell3,                       {}, {},      {},      1,  {}, {}, 39 + 123762, {0x03}},
    {"Im2",    ClassCode::Image,         0,     {},                 kCell2,                       {}, {},      {},      1,  {}, {}, 39 + 123574, {0x03}},
    {"Im1",    ClassCode::Image,         0,     {},                 kCell1,                       {}, {},      {},      1,  {}, {}, 39 + 116442, {0x02, 0x04}},
};
// clang-format on

constexpr std::size_t kCreditLine = 11;

// What the bitmap of a slot must measure. A row is three bytes per pixel rounded up to a multiple
// of four, and the file is 54 header bytes plus the rows: for slot 1, 243 * 3 = 729 becomes 732,
// and 54 + 732 * 159 = 116442.
struct ExpectedPicture {
    std::uint8_t id;
    int width;
    int height;
    std::uint32_t rowStride;
    std::uint32_t fileSize;
};

// Slot 1 to 6: picture piece N has control id 24 - N.
constexpr std::array<ExpectedPicture, 6> kPictures{{
    {23, 243, 159, 732, 116442},
    {22, 257, 160, 772, 123574},
    {21, 244, 169, 732, 123762},
    {20, 258, 170, 776, 131974},
    {19, 243, 171, 732, 125226},
    {18, 257, 172, 772, 132838},
}};

/// The shared items of one record as read, whatever its class.
Expected observe(const forms::ControlRecord& record) {
    // Parent, size and separators keep their defaults: they are not items of the properties, and
    // the test compares them from the record and the raw bytes. The name and caption are views, so
    // the record must outlive the result.
    Expected seen{.name = record.name, .classCode = record.classCode};
    std::visit(
        [&](const auto& p) {
            // Each block compiles only for property types that have the member. A class without it
            // and a record that left the item out therefore both show as absent, which is what an
            // empty cell in kExpected means.
            if constexpr (requires { p.caption; }) {
                if (p.caption) {
                    seen.caption = p.caption->bytes;
                }
            }
            if constexpr (requires { p.rect; }) {
                seen.rect = p.rect;
            }
            if constexpr (requires { p.tabIndex; }) {
                seen.tabIndex = p.tabIndex;
            }
            // Testing for foreColor rather than backColor leaves out Form1, whose background the
            // table gives as absent; FormRecordIsStoredByteForByte checks it.
            if constexpr (requires { p.foreColor; }) {
                seen.backColor = p.backColor;
                seen.foreColor = p.foreColor;
            }
            // The form has a border style too, stored as 1, but the table leaves it empty, so its
            // type is excluded by name.
            if constexpr (requires { p.borderStyle; } &&
                          !std::is_same_v<std::decay_t<decltype(p)>, forms::FormProperties>) {
                seen.borderStyle = p.borderStyle;
            }
            if constexpr (requires { p.alignment; }) {
                seen.alignment = p.alignment;
            }
            if constexpr (requires { p.font; }) {
                seen.font = p.font;
            }
        },
        record.properties);
    return seen;
}

// Locates and reads the description once for the whole suite; the tests only read the shared
// statics, so their order does not matter.
class EmbeddedDescription : public ::testing::Test {
protected:
    // locateForm finds the block through the project's form table and readDescription turns it
    // into records. A failed ASSERT returns at once, before value() is taken from a failed result,
    // and s_tree then stays empty.
    static void SetUpTestSuite() {
        auto location = forms::locateForm(game_window::embeddedProject(), 0);
        ASSERT_TRUE(location.ok()) << location.error().message;
        s_description = location.value().description;
        s_entryFormId = location.value().formId;
        auto tree = forms::readDescription(s_description);
        ASSERT_TRUE(tree.ok()) << tree.error().message;
        s_tree = std::move(tree).value();
    }

    static std::span<const std::byte> image() { return game_window::embeddedProject(); }
    static std::span<const std::byte> entry() {
        return image().subspan(read32(image(), forms::format::project::kFormTableOffset),
                               forms::format::project::kEntrySize);
    }
    // A record's offset counts from the start of the description, not of the image. Its first four
    // bytes hold a size that includes themselves, so the span runs from the size field through the
    // end mark.
    static std::span<const std::byte> recordBytes(std::size_t index) {
        const std::size_t offset = s_tree.records[index].offset;
        return s_description.subspan(offset, read32(s_description, offset));
    }

    static inline std::span<const std::byte> s_description;
    static inline forms::Guid s_entryFormId;
    static inline forms::Description s_tree;
};

// Together with the identifier at 4 to 19, which the next test compares, the checks here account
// for all 80 bytes from offset 0 to 79, so a stray value anywhere among them fails.
TEST_F(EmbeddedDescription, FormTableEntryLeadsToTheWholeDescription) {
    const auto header = image().first(forms::format::project::kHeaderSize);
    EXPECT_EQ(read16(header, 68), 1);

    const auto e = entry();
    EXPECT_EQ(read32(e, 0), 80U);
    EXPECT_EQ(read32(e, 40), 0xB90U);
    EXPECT_EQ(read32(e, 64), s_description.size());
    EXPECT_EQ(read32(e, 76), 0x01E1A814U);
    // Half-open ranges: 20 to 39, 44 to 63 and 68 to 71 must be zero, the gaps between the fields
    // checked above and below.
    for (const auto& [from, to] : {std::pair{20, 40}, std::pair{44, 64}, std::pair{68, 72}}) {
        for (int i = from; i < to; ++i) {
            EXPECT_EQ(e[static_cast<std::size_t>(i)], std::byte{0}) << "entry offset " << i;
        }
    }
    // Offset 72 counts from the start of the image. Comparing addresses rather than contents shows
    // that locateForm returned the block in place.
    EXPECT_EQ(image().data() + read32(e, 72), s_description.data());

    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(s_description.data()) % 4, 0U);
    // The first byte after the description, as an offset in the image. If it is not a multiple of
    // four, the bytes up to the next multiple must be zero: an end at 4n + 2 checks two bytes, an
    // end at 4n none.
    const std::size_t end =
        static_cast<std::size_t>(s_description.data() - image().data()) + s_description.size();
    for (std::size_t i = end; i < image().size() && i % 4 != 0; ++i) {
        EXPECT_EQ(image()[i], std::byte{0}) << "padding at image offset " << i;
    }
}

TEST_F(EmbeddedDescription, HeaderCarriesTheLengthTheIdentifiersAndTheCount) {
    const auto d = s_description;
    EXPECT_EQ(toVector(d.first(4)), (std::vector<std::uint8_t>{0xFF, 0xCC, 0x31, 0x00}));
    EXPECT_EQ(std::to_integer<int>(d[4]), 23);
    // The form identifier is stored twice, at 5 in the description and at 4 in the table entry,
    // and both copies must agree.
    EXPECT_EQ(toVector(d.subspan(5, 16)), toVector(entry().subspan(4, 16)));
    EXPECT_EQ(toVector(d.subspan(37, 16)),
              (std::vector<std::uint8_t>{0x3A, 0x4F, 0xAD, 0x33, 0x99, 0x66, 0xCF, 0x11, 0xB7, 0x0C,
                                         0x00, 0xAA, 0x00, 0x60, 0xD3, 0x93}));
    EXPECT_EQ(toVector(d.subspan(53, 36)), std::vector<std::uint8_t>(36, 0));
    // The length at 89 counts from its own first byte, so adding 89 gives the whole size, which
    // the table entry repeats at 64.
    EXPECT_EQ(read32(d, 89) + 89, d.size());
    EXPECT_EQ(read32(d, 89) + 89, read32(entry(), 64));
    EXPECT_EQ(d.back(), std::byte{0x04});

    EXPECT_EQ(s_entryFormId, game_window::kForm1FormId);
    EXPECT_EQ(s_tree.formId, game_window::kForm1FormId);
    EXPECT_EQ(s_tree.interfaceId, game_window::kForm1InterfaceId);
    // Equality alone would also hold if image and constants were all zero, or if one identifier
    // had been used for both; these three rule that out.
    EXPECT_NE(s_tree.formId, s_tree.interfaceId);
    EXPECT_NE(s_tree.formId, forms::Guid{});
    EXPECT_NE(s_tree.interfaceId, forms::Guid{});
}

TEST_F(EmbeddedDescription, RecordsHoldTheLayoutInStoringOrder) {
    // Must stop the test on a mismatch, because the loop indexes both lists with the same i.
    ASSERT_EQ(s_tree.records.size(), kExpected.size());
    for (std::size_t i = 0; i < kExpected.size(); ++i) {
        const Expected& want = kExpected[i];
        const forms::ControlRecord& record = s_tree.records[i];
        SCOPED_TRACE(::testing::Message() << "record " << i << " \"" << want.name << "\"");
        const Expected seen = observe(record);

        // Other tests here use an id as an index into the records, which holds only while this
        // does.
        EXPECT_EQ(record.id, i);
        EXPECT_EQ(record.name, want.name);
        EXPECT_EQ(record.classCode, want.classCode);
        EXPECT_EQ(record.parent, want.parent == kNoId ? forms::kNoParent : want.parent);
        if (i != kCreditLine) {
            EXPECT_EQ(seen.caption, want.caption);
        }
        EXPECT_EQ(seen.rect, want.rect);
        EXPECT_EQ(seen.tabIndex, want.tabIndex);
        EXPECT_EQ(seen.backColor, want.backColor);
        EXPECT_EQ(seen.foreColor, want.foreColor);
        EXPECT_EQ(seen.borderStyle, want.borderStyle);
        EXPECT_EQ(seen.alignment, want.alignment);
        EXPECT_EQ(seen.font, want.font);
        if (want.recordSize != 0) {
            EXPECT_EQ(read32(s_description, record.offset), want.recordSize);
        }
        // The separators are not part of the record size and start right behind it. Label1 is the
        // last child of Frame1, so two bytes are compared there, 02 and 03.
        const auto end = record.offset + read32(s_description, record.offset);
        EXPECT_EQ(toVector(s_description.subspan(end, want.separators.size())), want.separators);
    }
}

TEST_F(EmbeddedDescription, CreditLineIsOneLineOfOwnWords) {
    const auto* label =
        std::get_if<forms::LabelProperties>(&s_tree.records[kCreditLine].properties);
    ASSERT_NE(label, nullptr);
    ASSERT_TRUE(label->caption.has_value());
    const std::string_view text = label->caption->bytes;
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text.find_first_of("\r\n"), std::string_view::npos);
    // Russian words: letters of the Cyrillic half of the code page.
    EXPECT_TRUE(std::any_of(text.begin(), text.end(),
                            [](char c) { return static_cast<unsigned char>(c) >= 0xC0; }));
    // Everything but the text is fixed: 15 bytes of opening with the name Label2, 4 around the
    // caption text, 9 for the rectangle, 3 for the tab index, 2 for the alignment, 27 for the font
    // and the end mark make 61.
    EXPECT_EQ(read32(s_description, s_tree.records[kCreditLine].offset), 61 + text.size());
}

// The sum comes out only if nothing lies before, between or after the counted parts. Separator
// counts come from kExpected, which must have a row for each record.
TEST_F(EmbeddedDescription, WholeLengthIsHeaderRecordsAndSeparators) {
    std::size_t total = forms::format::kHeaderSize;
    for (std::size_t i = 0; i < s_tree.records.size(); ++i) {
        total += read32(s_description, s_tree.records[i].offset) + kExpected[i].separators.size();
    }
    EXPECT_EQ(total, s_description.size());
}

// Comparing raw bytes also catches a changed order of items, which the properties as read would
// not show. The values the table leaves out are then compared as read.
TEST_F(EmbeddedDescription, FormRecordIsStoredByteForByte) {
    // clang-format off
    const std::vector<std::uint8_t> want{
        0x48, 0x00, 0x00, 0x00,                                   // record size 72
        0x00,                                                     // control id 0
        0x05, 0x00, 'F', 'o', 'r', 'm', '1', 0x00,                // name
        0x0D,                                                     // class Form
        0x01, 0x09, 0x00, 'P', 'o', 'm', 'v', 'a', 'r', 'e', 'l', '!', 0x00, // Caption
        0x19, 0x01, 0x00, 0x42, 0x00,                             // 0x19: BackColor
        0x22, 0x01,                                               // BorderStyle 1
        0x23, 0xFF, 0xFF, 0xFF, 0xFF,                             // 0x23: -1
        0x24, 0x05, 0x00, 'F', 'o', 'r', 'm', '1', 0x00,          // 0x24: "Form1"
        0x26, 0x00,                                               // MaxButton False
        0x27, 0x00,                                               // MinButton False
        0x35, 0x2D, 0x00, 0x00, 0x00, 0x77, 0x01, 0x00, 0x00,     // client rect: 45, 375,
              0x69, 0x3C, 0x00, 0x00, 0x39, 0x21, 0x00, 0x00,     //   15465, 8505
        0x46, 0x03,                                               // StartUpPosition 3
        0xFF,                                                     // end mark
    };
    // clang-format on
    EXPECT_EQ(toVector(recordBytes(0)), want);

    const auto* form = std::get_if<forms::FormProperties>(&s_tree.records[0].properties);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->backColor, Colour{0x00420001});
    EXPECT_EQ(form->helpContextId, -1);
    ASSERT_TRUE(form->name.has_value());
    EXPECT_EQ(form->name->bytes, "Form1");
    EXPECT_EQ(form->clientRect, (forms::ClientRect{45, 375, 15465, 8505}));
}

// Record 7 is C1, standing in for the six done buttons. Its 75 bytes are 11 of opening, 24 of
// caption with its code, length and NUL, 9 of rectangle, 3 of tab index, 27 of font and the end
// mark.
TEST_F(EmbeddedDescription, DoneButtonRecordIsStoredByteForByte) {
    const std::vector<std::uint8_t> want{
        0x4B, 0x00, 0x00, 0x00, 0x07, 0x02, 0x00, 0x43, 0x31, 0x00, 0x04, 0x01, 0x14, 0x00, 0xC7,
        0xE0, 0xE4, 0xE0, 0xED, 0xE8, 0xE5, 0x20, 0x31, 0x20, 0xE2, 0xFB, 0xEF, 0xEE, 0xEB, 0xED,
        0xE5, 0xED, 0xEE, 0x21, 0x00, 0x04, 0xF0, 0x00, 0xD8, 0x09, 0x4F, 0x0B, 0x27, 0x06, 0x11,
        0x07, 0x00, 0x1D, 0x01, 0xCC, 0x00, 0x02, 0xBC, 0x02, 0x3C, 0x67, 0x02, 0x00, 0x0F, 0x54,
        0x69, 0x6D, 0x65, 0x73, 0x20, 0x4E, 0x65, 0x77, 0x20, 0x52, 0x6F, 0x6D, 0x61, 0x6E, 0xFF,
    };
    EXPECT_EQ(toVector(recordBytes(7)), want);
}

TEST_F(EmbeddedDescription, EachPieceHoldsItsSlotsBitmap) {
    for (std::size_t slot = 1; slot <= kPictures.size(); ++slot) {
        const ExpectedPicture& want = kPictures[slot - 1];
        SCOPED_TRACE(::testing::Message() << "slot " << slot);
        // want.id serves as the record index; for slot 1 that is record 23, Im1. get_if gives null
        // for a record of another class.
        const auto* image =
            std::get_if<forms::ImageProperties>(&s_tree.records[want.id].properties);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->stretch, true);
        ASSERT_TRUE(image->picture.has_value());
        const forms::Picture& picture = *image->picture;
        EXPECT_EQ(picture.file.size(), want.fileSize);
        EXPECT_EQ(picture.info, (forms::BitmapInfo{want.width, want.height, want.rowStride}));
        // A file shorter than its 54 header bytes must stop the test before the reads below go
        // past its end.
        ASSERT_GE(picture.file.size(), 54U);
        EXPECT_EQ(picture.file[0], std::byte{'B'});
        EXPECT_EQ(picture.file[1], std::byte{'M'});
        // In a bitmap file the size stands at offset 2 and the start of the pixels at 10; 54 is
        // the 14-byte file header plus the 40-byte information header.
        EXPECT_EQ(read32(picture.file, 2), want.fileSize);
        EXPECT_EQ(read32(picture.file, 10), 54U);
    }
}

} // namespace
