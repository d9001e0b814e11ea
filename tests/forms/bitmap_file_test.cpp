/*
 * Checks row-length arithmetic with and without an explicit bit count, then runs readBitmapFile on
 * files from makeBitmapFile, one accepted whole and one spoiled by an extra byte.
 */
#include "forms/bitmap_file.h"
#include "tests/forms/bitmap_builder.h"

#include <gtest/gtest.h>

namespace forms {
namespace {

TEST(BitmapFile, RowsArePaddedToFourBytes) {
    EXPECT_EQ(bitmapRowLength(1), 4u);
    EXPECT_EQ(bitmapRowLength(4), 12u);
    // 243 pixels take 729 bytes, padded to 732; 244 pixels take exactly 732, so both widths share
    // one row length.
    EXPECT_EQ(bitmapRowLength(243), 732u);
    EXPECT_EQ(bitmapRowLength(244), 732u);
    EXPECT_EQ(bitmapRowLength(257), 772u);
    EXPECT_EQ(bitmapRowLength(258), 776u);
    EXPECT_EQ(bitmapRowLength(0x7FFFFFFF), 6442450944u); // no overflow at the widest width
}

TEST(BitmapFile, PaletteRowsCompleteTheirLastByteBeforeThePadding) {
    EXPECT_EQ(bitmapRowLength(1, 1), 4u);
    EXPECT_EQ(bitmapRowLength(32, 1), 4u);
    // 33 one-bit pixels need 5 bytes, the last only partly used, and padding brings the row to 8.
    EXPECT_EQ(bitmapRowLength(33, 1), 8u);
    EXPECT_EQ(bitmapRowLength(9, 4), 8u);
    EXPECT_EQ(bitmapRowLength(16, 4), 8u);
    EXPECT_EQ(bitmapRowLength(3, 8), 4u);
    EXPECT_EQ(bitmapRowLength(32, 8), 32u);
    EXPECT_EQ(bitmapRowLength(0xFFFFFFFF, 1), 536870912u);
}

TEST(BitmapFile, AcceptsAPiecesFileAndGivesItsFacts) {
    const auto file = test::makeBitmapFile(243, 159);
    // 54 header bytes plus 159 rows of 732 bytes.
    ASSERT_EQ(file.size(), 116442u);
    const auto info = readBitmapFile(file);
    ASSERT_TRUE(info.ok()) << info.error().message;
    EXPECT_EQ(info.value(), (BitmapInfo{243, 159, 732}));
}

TEST(BitmapFile, ErrorsCarryTheFilesPlaceInTheBlock) {
    auto file = test::makeBitmapFile(3, 2);
    file.push_back(std::byte{0});
    const auto info = readBitmapFile(file, 0x1000, "picture");
    ASSERT_FALSE(info.ok());
    // The size field lies 2 bytes into the file, and the caller's base 0x1000 is added to that.
    EXPECT_EQ(info.error().offset, 0x1002u);
    EXPECT_EQ(info.error().message,
              "offset 0x1002 (picture): file size field 78, expected the file's length 79");
}

} // namespace
} // namespace forms
