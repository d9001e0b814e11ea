/*
 * Checks the conversions of a GUID to and from its 16 stored bytes and its 36-character text.
 */
#include "forms/guid.h"
#include "tests/forms/byte_builder.h"

#include <gtest/gtest.h>

namespace forms {
namespace {

TEST(Guid, StoresTheFormClassInWindowsLayout) {
    std::array<std::byte, 16> stored{};
    writeGuid(stored, kFormClassId);
    // The first three fields are stored low byte first, so 33ad4f3a becomes 3A 4F AD 33. The last
    // eight bytes keep their written order.
    const auto expected = test::bytesOf({0x3A, 0x4F, 0xAD, 0x33, 0x99, 0x66, 0xCF, 0x11, 0xB7, 0x0C,
                                         0x00, 0xAA, 0x00, 0x60, 0xD3, 0x93});
    EXPECT_TRUE(std::equal(stored.begin(), stored.end(), expected.begin(), expected.end()));
    EXPECT_EQ(readGuid(stored), kFormClassId);
    EXPECT_EQ(kFormClassId.data1, 0x33ad4f3au);
    EXPECT_EQ(kFormClassId.data2, 0x6699);
    EXPECT_EQ(kFormClassId.data3, 0x11cf);
}

TEST(Guid, ParsesAndFormatsTheWrittenForm) {
    for (const char* text :
         {format::kLabelClassGuid, format::kFrameClassGuid, format::kCommandButtonClassGuid,
          format::kImageClassGuid, "00000000-0000-0000-0000-000000000000",
          "ffffffff-ffff-ffff-ffff-ffffffffffff"}) {
        const auto guid = parseGuid(text);
        ASSERT_TRUE(guid) << text;
        EXPECT_EQ(formatGuid(*guid), text);
    }
    // Upper-case digits are accepted, while formatting gives lower case.
    EXPECT_EQ(parseGuid("33AD4F3A-6699-11CF-B70C-00AA0060D393"), kFormClassId);
}

// Covers a digit too few and one too many, braces, a digit or underscore in a hyphen's place, a
// letter that is not hexadecimal, and a hyphen in a digit's place.
TEST(Guid, RejectsMalformedText) {
    for (const char* text :
         {"", "33ad4f3a-6699-11cf-b70c-00aa0060d39", "33ad4f3a-6699-11cf-b70c-00aa0060d3933",
          "{33ad4f3a-6699-11cf-b70c-00aa0060d393}", "33ad4f3a-6699-11cf-b70c000aa0060d393",
          "33ad4f3a_6699-11cf-b70c-00aa0060d393", "33ad4f3g-6699-11cf-b70c-00aa0060d393",
          "33ad4f3a-6699-11cf-b70c-00aa0060d3-3"}) {
        EXPECT_EQ(parseGuid(text), std::nullopt) << text;
    }
}

} // namespace
} // namespace forms
