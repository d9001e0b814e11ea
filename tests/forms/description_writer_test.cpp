/*
 * Checks the bytes that writeDescription produces, both against sequences worked out by hand and
 * by reading them back with readDescription. The fixture writes the sample form, reads the block
 * again, and uses the offsets in the tree it read to cut single records and the marks between them
 * out of the block. The remaining tests build small descriptions of their own for shapes the
 * sample lacks, such as a form without children and lists nested three deep.
 */
#include "forms/description_reader.h"
#include "forms/description_writer.h"
#include "forms/guid.h"
#include "tests/forms/byte_builder.h"
#include "tests/forms/sample_form.h"
#include "tests/forms/small_form.h"

#include <gtest/gtest.h>
#include <map>

namespace forms {
namespace {

using test::bytesOf;

// Copies a range out. The range must lie inside the block, since iterator arithmetic does not
// check bounds the way at() does.
std::vector<std::byte> slice(const std::vector<std::byte>& block, std::size_t at,
                             std::size_t size) {
    const auto first = block.begin() + static_cast<std::ptrdiff_t>(at);
    return {first, first + static_cast<std::ptrdiff_t>(size)};
}

// Reads a little-endian value from its highest byte down: 4B 00 00 00 gives 0x4B, which is 75. The
// loop tests i before lowering it, so the unsigned index visits 3, 2, 1, 0 and stops without
// wrapping. A position past the end throws from at().
std::uint32_t u32At(const std::vector<std::byte>& block, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 4; i-- > 0;) {
        value = (value << 8) | std::to_integer<std::uint32_t>(block.at(at + i));
    }
    return value;
}

/// The written sample and its tree as the reader sees it, which gives each record's offset.
class SampleBlock : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests can use m_read without
    // checking it again.
    void SetUp() override {
        auto result = readDescription(m_block);
        ASSERT_TRUE(result.ok()) << result.error().message;
        m_read = std::move(result).value();
    }
    // Throws on an unknown name, so a misspelt name in a test shows up as a failure and not as an
    // empty record.
    const ControlRecord& record(std::string_view name) const {
        for (const auto& r : m_read.records) {
            if (r.name == name) {
                return r;
            }
        }
        throw std::out_of_range("no record " + std::string(name));
    }
    // The size at the start of a record counts itself and the end mark 0xFF, but not the separator
    // bytes that follow. The slice therefore starts at the size field and stops just before the
    // separator.
    std::vector<std::byte> recordBytes(std::string_view name) const {
        const std::size_t at = record(name).offset;
        return slice(m_block, at, u32At(m_block, at));
    }

    test::SampleForm m_sample;
    // Must stay below m_sample: members are initialised in the order they are declared, and this
    // one is written from the sample.
    std::vector<std::byte> m_block = writeDescription(m_sample.description());
    Description m_read;
};

// Covers a record with a caption, a rectangle and a font. The size of 75 is 11 bytes up to the
// class code, 24 of caption, 9 of rectangle, 3 of TabIndex, 27 of font and the end mark.
TEST_F(SampleBlock, WritesTheRecordOfC1ByteForByte) {
    const auto expected = bytesOf({
        0x4B, 0x00, 0x00, 0x00,                                     // record size 75
        0x07,                                                       // control id 7
        0x02, 0x00,                                                 // name length 2
        0x43, 0x31, 0x00,                                           // "C1" and its NUL
        0x04,                                                       // CommandButton
        0x01,                                                       // Caption
        0x14, 0x00,                                                 // text length 20
        0xC7, 0xE0, 0xE4, 0xE0, 0xED, 0xE8, 0xE5, 0x20, 0x31, 0x20, // "Задание 1 "
        0xE2, 0xFB, 0xEF, 0xEE, 0xEB, 0xED, 0xE5, 0xED, 0xEE, 0x21, // "выполнено!"
        0x00,                                                       // NUL
        0x04,                                                       // rectangle
        0xF0, 0x00, 0xD8, 0x09, 0x4F, 0x0B, 0x27, 0x06,             // 240 2520 2895 1575
        0x11,                                                       // TabIndex
        0x07, 0x00,                                                 // 7
        0x1D,                                                       // Font
        0x01,                                                       // version 1
        0xCC, 0x00,                                                 // character set 204
        0x02,                                                       // italic
        0xBC, 0x02,                                                 // weight 700
        0x3C, 0x67, 0x02, 0x00,                                     // 157500: 15.75 points
        0x0F,                                                       // face name length 15
        0x54, 0x69, 0x6D, 0x65, 0x73, 0x20, 0x4E, 0x65, 0x77, 0x20, // "Times New "
        0x52, 0x6F, 0x6D, 0x61, 0x6E,                               // "Roman", no NUL
        0xFF,                                                       // end mark
    });
    EXPECT_EQ(recordBytes("C1"), expected);
    // Its next sibling L7 follows.
    EXPECT_EQ(m_block.at(record("C1").offset + 75), std::byte{0x03});
    // 75 bytes of record and one separator byte.
    EXPECT_EQ(record("L7").offset, record("C1").offset + 76);
}

// The codes before the items depend on the class: the rectangle is 05 and TabIndex 12 in a Frame,
// but 04 and 11 in the CommandButton C1.
TEST_F(SampleBlock, Frame1RecordLeavesOutItsChildren) {
    const auto expected = bytesOf({
        0x1C, 0x00, 0x00, 0x00,                               // record size 28
        0x01,                                                 // control id 1
        0x06, 0x00, 0x46, 0x72, 0x61, 0x6D, 0x65, 0x31,       // "Frame1"
        0x00,                                                 // NUL
        0x03,                                                 // Frame
        0x05, 0x7A, 0x21, 0xAA, 0x00, 0x7E, 0x18, 0xCE, 0x1D, // 8570 170 6270 7630
        0x12, 0x06, 0x00,                                     // TabIndex 6
        0xFF,                                                 // end mark
    });
    EXPECT_EQ(recordBytes("Frame1"), expected);
    // 0x01 opens the list of children, so the first child starts one byte later, at 29. The
    // frame's size of 28 does not cover them.
    EXPECT_EQ(m_block.at(record("Frame1").offset + 28), std::byte{0x01});
    EXPECT_EQ(record("C6").offset, record("Frame1").offset + 29);
}

// After a record, 01 opens its list of children, 03 leads to the next sibling, 02 closes a list
// and 04 ends the form. Label1 is the last child of Frame1, so it has 02 to close that list and 03
// to go on to Label3.
TEST_F(SampleBlock, SeparatorsOfTheWholeForm) {
    // Form1 01 Frame1 01 C6 03 ... C1 03 L7 03 Label1 02 03 Label3 03 Label2 03 L6 ... Im1 02 04
    std::map<std::string_view, std::vector<std::byte>> expected;
    // Start from the common case, a sibling following, and then replace the four records that
    // differ.
    for (const auto& r : m_read.records) {
        expected[r.name] = bytesOf({0x03});
    }
    expected["Form1"] = bytesOf({0x01});
    expected["Frame1"] = bytesOf({0x01});
    expected["Label1"] = bytesOf({0x02, 0x03});
    expected["Im1"] = bytesOf({0x02, 0x04});

    ASSERT_EQ(m_read.records.size(), 24u);
    for (std::size_t i = 0; i < m_read.records.size(); ++i) {
        const ControlRecord& r = m_read.records[i];
        const std::size_t end = r.offset + u32At(m_block, r.offset);
        // The last record has no successor, so its separators run to the end of the block.
        const std::size_t next =
            i + 1 < m_read.records.size() ? m_read.records[i + 1].offset : m_block.size();
        EXPECT_EQ(slice(m_block, end, next - end), expected[r.name]) << "after " << r.name;
    }
}

TEST_F(SampleBlock, ControlsAreStoredDepthFirstInTheirOrder) {
    const char* const names[] = {"Form1", "Frame1", "C6",     "C5",     "C4",  "C3",  "C2",  "C1",
                                 "L7",    "Label1", "Label3", "Label2", "L6",  "L5",  "L4",  "L3",
                                 "L2",    "L1",     "Im6",    "Im5",    "Im4", "Im3", "Im2", "Im1"};
    ASSERT_EQ(m_read.records.size(), std::size(names));
    for (std::size_t i = 0; i < m_read.records.size(); ++i) {
        EXPECT_EQ(m_read.records[i].name, names[i]);
        // The id of a control is its position in the stored order.
        EXPECT_EQ(m_read.records[i].id, i);
        // Records 2 to 9, C6 to Label1, belong to Frame1 at index 1. The form has no parent and
        // the rest hang directly on it.
        EXPECT_EQ(m_read.records[i].parent, (i >= 2 && i <= 9) ? 1 : (i == 0 ? kNoParent : 0))
            << names[i];
    }
}

TEST_F(SampleBlock, HeaderCountsTheControlsAndTheLength) {
    EXPECT_EQ(slice(m_block, 0, 4), bytesOf({0xFF, 0xCC, 0x31, 0x00}));
    // The form itself is not counted: 24 records give 23.
    EXPECT_EQ(m_block.at(4), std::byte{23});
    EXPECT_EQ(slice(m_block, 37, 16), bytesOf({0x3A, 0x4F, 0xAD, 0x33, 0x99, 0x66, 0xCF, 0x11, 0xB7,
                                               0x0C, 0x00, 0xAA, 0x00, 0x60, 0xD3, 0x93}));
    EXPECT_EQ(slice(m_block, 53, 36), std::vector<std::byte>(36));
    // The length counts from its own position at 89, its four bytes included.
    EXPECT_EQ(u32At(m_block, 89) + 89u, m_block.size());
    EXPECT_EQ(m_block.back(), std::byte{0x04});
}

// A property left unset in the sample gets no item in the record, and the reader then leaves it
// empty instead of filling in a default.
TEST_F(SampleBlock, OnlyStoredPropertiesHaveItems) {
    const auto& credit = std::get<LabelProperties>(record("Label2").properties);
    EXPECT_FALSE(credit.borderStyle);
    EXPECT_FALSE(credit.backColor);
    EXPECT_FALSE(credit.foreColor);
    EXPECT_TRUE(credit.alignment);
    EXPECT_FALSE(std::get<LabelProperties>(record("L7").properties).caption);
    // Frame1 is its rectangle and TabIndex alone; Label3's caption "?" is 01 01 00 3F 00.
    const auto help = recordBytes("Label3");
    // The sum skips the size, id, name length, the six letters of the name, its NUL and the class
    // code, which puts the caption item at 15.
    EXPECT_EQ(slice(help, 4 + 1 + 2 + 6 + 1 + 1, 5), bytesOf({0x01, 0x01, 0x00, 0x3F, 0x00}));
}

TEST_F(SampleBlock, RoundTripGivesTheSameBytes) {
    EXPECT_EQ(writeDescription(m_read), m_block);
    // Equal bytes alone would not show an id that both writer and reader lose, so the ids are
    // compared with the sample's own.
    EXPECT_EQ(m_read.formId, m_sample.description().formId);
    EXPECT_EQ(m_read.interfaceId, m_sample.description().interfaceId);
}

// These bytes come from the field builder and not from writeDescription, so the writer is measured
// against an independent source.
TEST(DescriptionWriter, ReproducesTheHandBuiltSmallForm) {
    const auto fields = test::buildSmallForm();
    const auto read = readDescription(fields.block());
    ASSERT_TRUE(read.ok()) << read.error().message;
    EXPECT_EQ(writeDescription(read.value()), fields.block());
}

TEST(DescriptionWriter, FormWithoutChildrenEndsRightAfterItsRecord) {
    Description d;
    d.classId = kFormClassId;
    ControlRecord form;
    form.name = "Form1";
    FormProperties properties;
    properties.caption = Text{"A"};
    form.properties = properties;
    d.records.push_back(form);

    const auto block = writeDescription(d);
    // 93 bytes of header, a record of 20 and the closing 04. No list was opened, so no 02 comes
    // before it.
    ASSERT_EQ(block.size(), 93u + 20u + 1u);
    EXPECT_EQ(block.at(4), std::byte{0}); // no controls besides the form
    EXPECT_EQ(slice(block, 93, 21),
              bytesOf({0x14, 0x00, 0x00, 0x00, 0x00, 0x05, 0x00, 'F',  'o',  'r', 'm',
                       '1',  0x00, 0x0D, 0x01, 0x01, 0x00, 'A',  0x00, 0xFF, 0x04}));
    const auto read = readDescription(block);
    ASSERT_TRUE(read.ok()) << read.error().message;
    EXPECT_EQ(read.value().records.size(), 1u);
}

TEST(DescriptionWriter, ListsCloseLevelByLevel) {
    // Form1 > Frame1 > Frame2 > Label1, then Label2 on the form: Label1 02 02 03 Label2 02 04.
    Description d;
    d.classId = kFormClassId;
    // Parents are indexes into d.records, so a parent has to be added before its children. The id
    // is taken before the push and equals the new record's index.
    const auto add = [&](std::string_view name, format::ClassCode code, std::size_t parent,
                         Properties properties) {
        ControlRecord r;
        r.id = static_cast<std::uint8_t>(d.records.size());
        r.name = name;
        r.classCode = code;
        r.parent = parent;
        r.properties = std::move(properties);
        d.records.push_back(std::move(r));
    };
    using format::ClassCode;
    add("Form1", ClassCode::Form, kNoParent, FormProperties{});
    add("Frame1", ClassCode::Frame, 0, FrameProperties{});
    add("Frame2", ClassCode::Frame, 1, FrameProperties{});
    add("Label1", ClassCode::Label, 2, LabelProperties{});
    add("Label2", ClassCode::Label, 0, LabelProperties{});

    const auto block = writeDescription(d);
    const auto read = readDescription(block);
    ASSERT_TRUE(read.ok()) << read.error().message;
    const auto& records = read.value().records;
    const std::size_t label1End = records[3].offset + u32At(block, records[3].offset);
    // Two lists close, Frame2's and Frame1's, before 03 leads to Label2 on the form.
    EXPECT_EQ(slice(block, label1End, 3), bytesOf({0x02, 0x02, 0x03}));
    EXPECT_EQ(slice(block, block.size() - 2, 2), bytesOf({0x02, 0x04}));
    EXPECT_EQ(records[4].parent, 0u);
}

} // namespace
} // namespace forms
