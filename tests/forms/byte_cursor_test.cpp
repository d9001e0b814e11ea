/*
 * Exercises ByteCursor over small literal blocks: number assembly, reads that do not fit, and
 * bounded sub-cursors. The calls in a test depend on their order, since a read that succeeds moves
 * the position the next one starts from.
 */
#include "forms/byte_cursor.h"
#include "tests/forms/byte_builder.h"

#include <gtest/gtest.h>
#include <limits>

namespace forms {
namespace {

using test::bytesOf;

TEST(ByteCursor, AssemblesNumbersLittleEndian) {
    const auto bytes = bytesOf({0x01, 0x02, 0x03, 0x04, 0xFE, 0xFF, 0xFF, 0xFF, 0x34, 0x12, 0xAB});
    ByteCursor c(bytes);
    EXPECT_EQ(c.readU32(), 0x04030201u);
    EXPECT_EQ(c.readI32(), -2);
    EXPECT_EQ(c.readU16(), 0x1234);
    // Peeking leaves the byte in place, so the readU8 that follows gets 0xAB again.
    EXPECT_EQ(c.peekU8(), 0xAB);
    EXPECT_EQ(c.readU8(), 0xAB);
    EXPECT_TRUE(c.atEnd());
    EXPECT_EQ(c.peekU8(), std::nullopt);
}

TEST(ByteCursor, ReadThatDoesNotFitLeavesThePosition) {
    const auto bytes = bytesOf({0x01, 0x02, 0x03});
    ByteCursor c(bytes);
    ASSERT_EQ(c.readU8(), 0x01);
    EXPECT_EQ(c.readU32(), std::nullopt);
    EXPECT_EQ(c.readChars(3), std::nullopt);
    // With the position at 1, a bounds check written as position + count would wrap to 0 and
    // accept this.
    EXPECT_EQ(c.readBytes(std::numeric_limits<std::size_t>::max()), std::nullopt);
    EXPECT_EQ(c.readSubCursor(std::numeric_limits<std::size_t>::max()), std::nullopt);
    EXPECT_EQ(c.position(), 1u);
    EXPECT_EQ(c.readU16(), 0x0302);
    EXPECT_EQ(c.readU8(), std::nullopt);
}

TEST(ByteCursor, SubCursorIsBoundedAndKeepsAbsoluteOffsets) {
    const auto bytes = bytesOf({0x00, 0x00, 'a', 'b', 'c', 0x09});
    const std::span<const std::byte> all(bytes);
    ByteCursor outer(all.subspan(2), 2);
    auto inner = outer.readSubCursor(3);
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->offset(), 2u);
    EXPECT_EQ(inner->endOffset(), 5u);
    // Taking the sub-cursor moved the outer one past its three bytes: 2 + 3 = 5.
    EXPECT_EQ(outer.offset(), 5u);
    EXPECT_EQ(inner->readChars(4), std::nullopt); // the neighbour's byte stays out of reach
    const auto text = inner->readChars(3);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "abc");
    // The same address shows that the text is a view of the block and not a copy.
    EXPECT_EQ(static_cast<const void*>(text->data()), static_cast<const void*>(&bytes[2]));
    EXPECT_EQ(outer.readU8(), 0x09);
}

} // namespace
} // namespace forms
