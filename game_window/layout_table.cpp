/*
 * Describes the window as constant data: one record for the form and one for each control, built
 * by small helpers so that controls of a kind share their look. A record's place in the table
 * carries meaning three times over, as the control's id, as the value its children give for their
 * parent, and as its depth in the stacking. Checks run during compilation tie those places to the
 * id constants and each record's properties to its class, so a row moved or mistyped stops the
 * build. Readers get the finished table as a read-only span.
 */
#include "game_window/layout_table.h"

#include "game_window/control_ids.h"

#include <array>
#include <variant>

namespace game_window {
namespace {

using forms::Colour;
using forms::Font;
using forms::Rect;
using forms::format::ClassCode;

// An id is also a row index, so the ids of the two containers serve directly as parent links.
constexpr std::size_t kForm1Row = id::Form1;
constexpr std::size_t kFrame1Row = id::Frame1;

// Red sits in the lowest byte and blue in the third: 0x00800000 is half-strength blue, 0x00000080
// half-strength red.
constexpr Colour kNavy{0x00800000};
constexpr Colour kWhite{0x00FFFFFF};
constexpr Colour kMaroon{0x00000080};
constexpr std::uint8_t kFixedSingle = 1;
constexpr std::uint8_t kCentred = 2;

constexpr std::uint16_t kCyrillic = 204;
constexpr std::uint16_t kAnsi = 0;
constexpr std::uint16_t kRegular = 400;
constexpr std::uint16_t kBold = 700;
constexpr std::string_view kFace = "Times New Roman";

// Worked size: 157500 is 15.75 points, and 15.75 * 96 / 72 gives 21 pixels; 97500 gives 13 in the
// same way.
constexpr Font font(std::uint16_t charset, std::uint8_t flags, std::uint16_t weight,
                    std::uint32_t size) {
    return Font{.charset = charset, .flags = flags, .weight = weight, .size = size, .face = kFace};
}

// Sizes in 1/10000 point; each is a whole number of pixels at 96 dots per inch.
constexpr Font kDoneButtonFont = font(kCyrillic, forms::format::kFontItalic, kBold, 157500);
constexpr Font kBoardFont = font(kCyrillic, 0, kRegular, 180000);
constexpr Font kHeadingFont =
    font(kCyrillic, forms::format::kFontItalic | forms::format::kFontUnderline, kBold, 180000);
constexpr Font kHelpMarkFont = font(kCyrillic, 0, kBold, 187500);
constexpr Font kCreditFont = font(kCyrillic, 0, kRegular, 97500);
// The tiles show digits only, so their font keeps the ANSI character set.
constexpr Font kTileFont = font(kAnsi, 0, kBold, 997500);

// Positions and sizes count 15 units to a pixel at 96 dots per inch, so the client area of 15465
// by 8505 is 1031 by 567 pixels.
constexpr LayoutRecord form1() {
    forms::FormProperties properties;
    // Bytes 01 00 42 00: taken as the window's background colour, a very dark blue.
    properties.backColor = Colour{0x00420001};
    properties.borderStyle = kFixedSingle;
    properties.helpContextId = -1;
    properties.name = forms::Text{"Form1"};
    properties.maxButton = false;
    properties.minButton = false;
    properties.clientRect = forms::ClientRect{45, 375, 15465, 8505};
    properties.startUpPosition = 3; // the window system's choice; Form_Load moves it anyway
    return {.name = "Form1",
            .classCode = ClassCode::Form,
            .parent = forms::kNoParent,
            .caption = u"Pomvarel!",
            .properties = properties};
}

// The board, its heading and the done buttons are children of this frame, and their rectangles are
// measured from its corner: a button at 240 stands at 8570 + 240 on the form. Tab index 6 follows
// the tiles' 0 to 5 and precedes the buttons' 7 to 12.
constexpr LayoutRecord frame1() {
    forms::FrameProperties properties;
    properties.rect = Rect{8570, 170, 6270, 7630};
    properties.tabIndex = 6;
    return {.name = "Frame1",
            .classCode = ClassCode::Frame,
            .parent = kForm1Row,
            .properties = properties};
}

// Neighbouring buttons share an edge: the columns start 2880 apart and the buttons are 2895 wide,
// an overlap of 15 units or one pixel, and the rows overlap by the same amount.
constexpr LayoutRecord doneButton(std::string_view name, std::u16string_view caption, Rect rect,
                                  std::uint16_t tabIndex) {
    forms::CommandButtonProperties properties;
    properties.rect = rect;
    properties.tabIndex = tabIndex;
    properties.font = kDoneButtonFont;
    return {.name = name,
            .classCode = ClassCode::CommandButton,
            .parent = kFrame1Row,
            .caption = caption,
            .properties = properties};
}

/// A label in the class's colours, without a border.
constexpr forms::LabelProperties plainLook(Rect rect, std::uint16_t tabIndex, Font font) {
    forms::LabelProperties properties;
    properties.rect = rect;
    properties.tabIndex = tabIndex;
    properties.alignment = kCentred;
    properties.font = font;
    return properties;
}

/// An opaque label in colours of its own, inside a thin border.
constexpr forms::LabelProperties boxedLook(Colour back, Colour fore, Rect rect,
                                           std::uint16_t tabIndex, Font font) {
    // Starting from the plain look keeps alignment and font handling in one place; only colours
    // and border differ.
    forms::LabelProperties properties = plainLook(rect, tabIndex, font);
    properties.backColor = back;
    properties.foreColor = fore;
    properties.borderStyle = kFixedSingle;
    return properties;
}

// The caption goes in the record, not in the properties; an empty one, as for L7, means that no
// Caption item is stored.
constexpr LayoutRecord label(std::string_view name, std::size_t parent, std::u16string_view caption,
                             forms::LabelProperties properties) {
    return {.name = name,
            .classCode = ClassCode::Label,
            .parent = parent,
            .caption = caption,
            .properties = properties};
}

// Tile N and piece N must have equal rectangles, and the tile must come earlier in the table so
// that it covers the piece. L1 is row 17 and Im1 row 23, both at {600, 240, 3750, 2505}, so hiding
// L1 bares exactly the area of Im1.
constexpr LayoutRecord tile(std::string_view name, std::u16string_view digit, Rect rect,
                            std::uint16_t tabIndex) {
    return label(name, kForm1Row, digit, boxedLook(kNavy, kWhite, rect, tabIndex, kTileFont));
}

// The bitmaps differ slightly in size while the controls are all 3750 by 2505, or 250 by 167
// pixels. Stretching fits each bitmap to its control; without it the control would take the
// bitmap's size and no longer match its tile.
constexpr LayoutRecord piece(std::string_view name, int slot, Rect rect) {
    forms::ImageProperties properties;
    properties.rect = rect;
    properties.stretch = true;
    properties.borderStyle = kFixedSingle;
    return {.name = name,
            .classCode = ClassCode::Image,
            .parent = kForm1Row,
            .pictureSlot = slot,
            .properties = properties};
}

// Storing order is stacking order: within one container an earlier row lies above a later one.
constexpr std::array<LayoutRecord, 24> kLayoutTable{
    form1(),
    frame1(),
    doneButton("C6", u"Задание 6 выполнено!", {3120, 5640, 2895, 1575}, 12),
    doneButton("C5", u"Задание 5 выполнено!", {240, 5640, 2895, 1575}, 11),
    doneButton("C4", u"Задание 4 выполнено!", {3120, 4080, 2895, 1575}, 10),
    doneButton("C3", u"Задание 3 выполнено!", {240, 4080, 2895, 1575}, 9),
    doneButton("C2", u"Задание 2 выполнено!", {3120, 2520, 2895, 1575}, 8),
    doneButton("C1", u"Задание 1 выполнено!", {240, 2520, 2895, 1575}, 7),
    // The board has no caption of its own: it is set when the window loads.
    label("L7", kFrame1Row, u"", boxedLook(kNavy, kWhite, {240, 840, 5800, 1575}, 14, kBoardFont)),
    // Only the strip above the board shows; the heading's text stands at its top edge.
    label("Label1", kFrame1Row, u"Задание:",
          boxedLook(kWhite, kMaroon, {240, 240, 5800, 2175}, 13, kHeadingFont)),
    label("Label3", kForm1Row, u"?",
          boxedLook(kNavy, kWhite, {13860, 7800, 975, 495}, 16, kHelpMarkFont)),
    // The credit line keeps the class's colours and no border. 320 pixels wide in Liberation
    // Serif at 13 pixels, well inside the label's 897.
    label("Label2", kForm1Row, u"Автор программы — учитель информатики нашей школы",
          plainLook({480, 7965, 13455, 375}, 15, kCreditFont)),
    tile("L6", u"6", {4320, 5280, 3750, 2505}, 5),
    tile("L5", u"5", {600, 5280, 3750, 2505}, 4),
    tile("L4", u"4", {4320, 2760, 3750, 2505}, 3),
    tile("L3", u"3", {600, 2760, 3750, 2505}, 2),
    tile("L2", u"2", {4320, 240, 3750, 2505}, 1),
    tile("L1", u"1", {600, 240, 3750, 2505}, 0),
    piece("Im6", 6, {4320, 5280, 3750, 2505}),
    piece("Im5", 5, {600, 5280, 3750, 2505}),
    piece("Im4", 4, {4320, 2760, 3750, 2505}),
    piece("Im3", 3, {600, 2760, 3750, 2505}),
    piece("Im2", 2, {4320, 240, 3750, 2505}),
    piece("Im1", 1, {600, 240, 3750, 2505}),
};

// True when row 0 alone stands without a container and each later row names an earlier one, so a
// single forward pass meets every container before its contents. C6 in row 2 passes because its
// parent, Frame1, is row 1.
constexpr bool parentsComeFirst() {
    for (std::size_t row = 1; row < kLayoutTable.size(); ++row) {
        if (kLayoutTable[row].parent >= row) {
            return false;
        }
    }
    return kLayoutTable[0].parent == forms::kNoParent;
}
static_assert(parentsComeFirst());

// These numbers repeat the order of the alternatives in forms::Properties; a change of order there
// must be made here too, or the check below fails.
constexpr std::size_t propertiesIndex(ClassCode classCode) {
    switch (classCode) {
    case ClassCode::Form:
        return 0;
    case ClassCode::Frame:
        return 1;
    case ClassCode::CommandButton:
        return 2;
    case ClassCode::Label:
        return 3;
    case ClassCode::Image:
        return 4;
    }
    // Reached only by a value outside the cases above; it equals no real alternative's index, so
    // the row is rejected.
    return std::variant_npos;
}

// Checks that a row's class code and the kind of properties it holds agree, since the two are
// written separately.
constexpr bool propertiesMatchClasses() {
    for (const LayoutRecord& row : kLayoutTable) {
        if (row.properties.index() != propertiesIndex(row.classCode)) {
            return false;
        }
        // Both directions count: an Image without a slot would have no picture, and a slot on any
        // other class would name a picture that the class does not show.
        if ((row.classCode == ClassCode::Image) != (row.pictureSlot != 0)) {
            return false;
        }
    }
    return true;
}
static_assert(propertiesMatchClasses());

// Handlers reach controls by id alone, so a row inserted or moved without its constant would make
// them act on the wrong control. These lines compare names to catch that.
static_assert(kLayoutTable[id::Frame1].name == "Frame1");
static_assert(kLayoutTable[id::L7].name == "L7");
static_assert(kLayoutTable[id::Label1].name == "Label1");
static_assert(kLayoutTable[id::Label3].name == "Label3");
static_assert(kLayoutTable[id::Label2].name == "Label2");
static_assert(kLayoutTable[doneButtonId(1)].name == "C1");
static_assert(kLayoutTable[tileId(1)].name == "L1");
// Slots run downwards in the table, with Im6 in row 18 and Im1 in row 23. Checking both ends
// catches a pieceId that counts the other way.
static_assert(kLayoutTable[pieceId(1)].name == "Im1" && kLayoutTable[pieceId(1)].pictureSlot == 1);
static_assert(kLayoutTable[pieceId(6)].pictureSlot == 6);

} // namespace

// The span views constant static storage, so it stays valid for the whole run.
std::span<const LayoutRecord> layoutTable() {
    return kLayoutTable;
}

} // namespace game_window
