/*
 * Builds the sample form that the writer tests and the fuzzer's corpus use: a form with a frame,
 * buttons, labels and pictures, 24 records in all. The constructor fills in the properties of each
 * control and passes them to add, whose call order becomes the stored order. Encoded texts and
 * bitmap files are kept in the object itself, beside the description built on them. Tests compare
 * names, order, offsets and bytes, so a change to a value here usually needs one there.
 */
#include "tests/forms/sample_form.h"

#include "forms/cp1251.h"
#include "forms/guid.h"
#include "tests/forms/bitmap_builder.h"

#include <stdexcept>

namespace forms::test {

namespace {

using format::ClassCode;

// Indexes into the records, used as parents. They hold only while Form1 is added first and Frame1
// second.
constexpr std::size_t kForm1 = 0;
constexpr std::size_t kFrame1 = 1;

// The low byte is red and the third is blue, so 0x00800000 is a dark blue and 0x00000080 a dark
// red.
constexpr Colour kNavy{0x00800000};
constexpr Colour kWhite{0x00FFFFFF};
constexpr Colour kMaroon{0x00000080};

// The size is in ten-thousandths of a point: 157500 is 15.75 points.
Font timesNewRoman(std::uint16_t charset, std::uint8_t flags, std::uint16_t weight,
                   std::uint32_t size) {
    return Font{charset, flags, weight, size, "Times New Roman"};
}

} // namespace

// Throws if a character has no place in code page 1251. The Text is built on the string stored in
// m_texts, not on the local one, which ends with this call.
Text SampleForm::text(std::u16string_view value) {
    const auto bytes = encodeCp1251(value);
    if (!bytes) {
        throw std::invalid_argument("a sample text outside code page 1251");
    }
    return Text{m_texts.emplace_back(*bytes)};
}

Picture SampleForm::picture(std::int32_t width, std::int32_t height) {
    const auto& file = m_bitmaps.emplace_back(makeBitmapFile(width, height));
    // Three bytes a pixel, rounded up to a multiple of 4 as bitmap rows are: widths 1, 2 and 3
    // need 3, 6 and 9 bytes and get 4, 8 and 12.
    const std::uint32_t rowLength = (static_cast<std::uint32_t>(width) * 3 + 3) / 4 * 4;
    return Picture{file, BitmapInfo{width, height, rowLength}};
}

// The id is the index the record is about to get, cut to one byte, so ids stay distinct only up to
// 256 records. A parent has to be added before its children.
void SampleForm::add(std::string_view name, ClassCode classCode, std::size_t parent,
                     Properties properties) {
    ControlRecord record;
    record.id = static_cast<std::uint8_t>(m_description.records.size());
    record.name = name;
    record.classCode = classCode;
    record.parent = parent;
    record.properties = std::move(properties);
    m_description.records.push_back(std::move(record));
}

SampleForm::SampleForm() {
    m_description.formId = *parseGuid("6f1c2a4e-93d0-4b7a-8e21-5c3d9f0a7b64");
    m_description.interfaceId = *parseGuid("a3e5b7c9-1d2f-4e6a-8b0c-2d4f6a8c0e13");
    m_description.classId = kFormClassId;

    FormProperties form;
    form.caption = text(u"Pomvarel!");
    form.backColor = Colour{0x00420001};
    form.borderStyle = 1;
    form.helpContextId = -1;
    form.name = text(u"Form1");
    form.maxButton = false;
    form.minButton = false;
    form.clientRect = ClientRect{45, 375, 15465, 8505};
    form.startUpPosition = 3;
    add("Form1", ClassCode::Form, kNoParent, form);

    FrameProperties frame;
    frame.rect = Rect{8570, 170, 6270, 7630};
    frame.tabIndex = 6;
    add("Frame1", ClassCode::Frame, kForm1, frame);

    static constexpr std::string_view kButtonNames[] = {"C1", "C2", "C3", "C4", "C5", "C6"};
    static constexpr std::u16string_view kButtonCaptions[] = {
        u"Задание 1 выполнено!", u"Задание 2 выполнено!", u"Задание 3 выполнено!",
        u"Задание 4 выполнено!", u"Задание 5 выполнено!", u"Задание 6 выполнено!"};
    // Counts down so that C6 is stored first and C1 last, the order the writer test expects.
    for (int slot = 6; slot >= 1; --slot) {
        CommandButtonProperties button;
        button.caption = text(kButtonCaptions[slot - 1]);
        // Odd slots stand in the left column and even ones in the right, two to a row. Slot 4 gets
        // left 3120 and top 2520 + 1 * 1560 = 4080.
        button.rect = Rect{static_cast<std::uint16_t>(slot % 2 ? 240 : 3120),
                           static_cast<std::uint16_t>(2520 + (slot - 1) / 2 * 1560), 2895, 1575};
        // Gives 7 to 12, between the frame's 6 and the 13 of Label1.
        button.tabIndex = static_cast<std::uint16_t>(6 + slot);
        button.font = timesNewRoman(204, format::kFontItalic, 700, 157500);
        add(kButtonNames[slot - 1], ClassCode::CommandButton, kFrame1, button);
    }

    // Has no caption on purpose of the tests: one of them checks that L7 is read back without it.
    LabelProperties board;
    board.backColor = kNavy;
    board.foreColor = kWhite;
    board.rect = Rect{240, 840, 5800, 1575};
    board.tabIndex = 14;
    board.borderStyle = 1;
    board.alignment = 2;
    board.font = timesNewRoman(204, 0, 400, 180000);
    add("L7", ClassCode::Label, kFrame1, board);

    LabelProperties heading;
    heading.caption = text(u"Задание:");
    heading.backColor = kWhite;
    heading.foreColor = kMaroon;
    heading.rect = Rect{240, 240, 5800, 2175};
    heading.tabIndex = 13;
    heading.borderStyle = 1;
    heading.alignment = 2;
    heading.font = timesNewRoman(204, format::kFontItalic | format::kFontUnderline, 700, 180000);
    add("Label1", ClassCode::Label, kFrame1, heading);

    LabelProperties help;
    help.caption = text(u"?");
    help.backColor = kNavy;
    help.foreColor = kWhite;
    help.rect = Rect{13860, 7800, 975, 495};
    help.tabIndex = 16;
    help.borderStyle = 1;
    help.alignment = 2;
    help.font = timesNewRoman(204, 0, 700, 187500);
    add("Label3", ClassCode::Label, kForm1, help);

    // Border style and both colours stay unset, which the test of stored properties relies on.
    LabelProperties credit;
    credit.caption = text(u"Автор: ученица 7 «Б» класса, школа № 12");
    credit.rect = Rect{480, 7965, 13455, 375};
    credit.tabIndex = 15;
    credit.alignment = 2;
    credit.font = timesNewRoman(204, 0, 400, 97500);
    add("Label2", ClassCode::Label, kForm1, credit);

    static constexpr std::string_view kTileNames[] = {"L1", "L2", "L3", "L4", "L5", "L6"};
    static constexpr std::string_view kDigits[] = {"1", "2", "3", "4", "5", "6"};
    static constexpr std::string_view kPieceNames[] = {"Im1", "Im2", "Im3", "Im4", "Im5", "Im6"};
    // The same two-column layout for tiles and pictures, so the picture of a slot covers exactly
    // the rectangle of its tile. Slot 5 gets left 600 and top 240 + 2 * 2520 = 5280.
    const auto cell = [](int slot) {
        return Rect{static_cast<std::uint16_t>(slot % 2 ? 600 : 4320),
                    static_cast<std::uint16_t>(240 + (slot - 1) / 2 * 2520), 3750, 2505};
    };
    for (int slot = 6; slot >= 1; --slot) {
        LabelProperties tile;
        // The digits are plain ASCII with static lifetime, so they need neither encoding nor a
        // place in m_texts.
        tile.caption = Text{kDigits[slot - 1]};
        tile.backColor = kNavy;
        tile.foreColor = kWhite;
        tile.rect = cell(slot);
        tile.tabIndex = static_cast<std::uint16_t>(slot - 1);
        tile.borderStyle = 1;
        tile.alignment = 2;
        tile.font = timesNewRoman(0, 0, 700, 997500);
        add(kTileNames[slot - 1], ClassCode::Label, kForm1, tile);
    }
    for (int slot = 6; slot >= 1; --slot) {
        // Slots 1 to 3 get pictures one row high and slots 4 to 6 two rows. Slot 6 is 1 wide and 2
        // high, slot 1 is 2 wide and 1 high.
        ImageProperties piece;
        // Widths 1 to 3 give every amount of row padding.
        piece.picture = picture(1 + slot % 3, 1 + slot / 4);
        piece.rect = cell(slot);
        piece.stretch = true;
        piece.borderStyle = 1;
        add(kPieceNames[slot - 1], ClassCode::Image, kForm1, piece);
    }
}

} // namespace forms::test
