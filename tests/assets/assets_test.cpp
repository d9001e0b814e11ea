// The committed assets: the six picture pieces as the game stores them, and the program icon.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// A file that cannot be opened gives an empty result and no error, so callers check the size
// before they index. Binary mode keeps line-end translation from altering the bytes.
Bytes readAsset(const std::string& name) {
    std::ifstream in(std::string(POMVAREL_ASSETS_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Little-endian, low byte first: 36 00 in hexadecimal reads as 54. Going through at() turns a read
// past the end into an exception.
std::uint32_t u16(const Bytes& b, std::size_t at) {
    return static_cast<std::uint32_t>(b.at(at) | b.at(at + 1) << 8);
}

// The halves are already 32 bits wide, so shifting the upper one by 16 loses nothing.
std::uint32_t u32(const Bytes& b, std::size_t at) {
    return u16(b, at) | u16(b, at + 2) << 16;
}

// --- picture pieces ---------------------------------------------------------------------------

struct PieceRow {
    // Sizes are in pixels for width and height, in bytes for the file and for one stored row
    // including its padding.
    int slot;
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t fileSize;
    std::uint32_t rowLength;
};

// A row is width * 3 rounded up to a multiple of 4, and the file is 54 header bytes plus the rows.
// Slot 1: 243 * 3 = 729, stored as 732; 732 * 159 + 54 = 116442. A new bitmap needs all its
// numbers changed together.
const PieceRow kPieceTable[] = {
    {1, 243, 159, 116442, 732}, {2, 257, 160, 123574, 772}, {3, 244, 169, 123762, 732},
    {4, 258, 170, 131974, 776}, {5, 243, 171, 125226, 732}, {6, 257, 172, 132838, 772},
};

std::string pieceName(int slot) {
    return "piece" + std::to_string(slot) + ".bmp";
}

/// A piece's pixels, top row first, read from its bottom-up rows.
struct Piece {
    explicit Piece(const PieceRow& row)
        : m_row(row)
        , m_bytes(readAsset(pieceName(row.slot))) {}
    // To be asserted before pixel() is used, because a missing or cut file leaves too few bytes.
    bool complete() const { return m_bytes.size() == m_row.fileSize; }
    /// Blue, green and red packed into one number.
    std::uint32_t pixel(std::uint32_t x, std::uint32_t y) const {
        // The 54 bytes are the 14-byte file header and the 40-byte info header. Row 0 is the last
        // one stored: in slot 1, pixel (0, 0) starts at 54 + 158 * 732 = 115710.
        const std::size_t at = 54 + (m_row.height - 1 - y) * m_row.rowLength + x * 3;
        return m_bytes.at(at) | m_bytes.at(at + 1) << 8 | m_bytes.at(at + 2) << 16;
    }
    const PieceRow& row() const { return m_row; }

private:
    PieceRow m_row;
    Bytes m_bytes;
};

// Each test of this fixture runs once per row of the piece table.
class PieceBitmapTest : public ::testing::TestWithParam<PieceRow> {};

TEST_P(PieceBitmapTest, HeadersHoldTheStoredFormat) {
    const PieceRow& row = GetParam();
    const Bytes file = readAsset(pieceName(row.slot));
    // Must stop the test on a mismatch, since the plain indexing below is unchecked.
    ASSERT_EQ(file.size(), row.fileSize);

    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    EXPECT_EQ(u32(file, 2), row.fileSize) << "bfSize";
    EXPECT_EQ(u16(file, 6), 0u) << "bfReserved1";
    EXPECT_EQ(u16(file, 8), 0u) << "bfReserved2";
    EXPECT_EQ(u32(file, 10), 54u) << "bfOffBits";
    EXPECT_EQ(u32(file, 14), 40u) << "biSize";
    EXPECT_EQ(u32(file, 18), row.width) << "biWidth";
    EXPECT_EQ(u32(file, 22), row.height) << "biHeight (positive: bottom-up)";
    EXPECT_EQ(u16(file, 26), 1u) << "biPlanes";
    EXPECT_EQ(u16(file, 28), 24u) << "biBitCount";
    EXPECT_EQ(u32(file, 30), 0u) << "biCompression";
    EXPECT_EQ(u32(file, 34), row.rowLength * row.height) << "biSizeImage";
    EXPECT_EQ(u32(file, 38), 0u) << "biXPelsPerMeter";
    EXPECT_EQ(u32(file, 42), 0u) << "biYPelsPerMeter";
    EXPECT_EQ(u32(file, 46), 0u) << "biClrUsed";
    EXPECT_EQ(u32(file, 50), 0u) << "biClrImportant";
    // Compares the table with itself; with the file's real size asserted above, it shows that the
    // pixel data ends the file.
    EXPECT_EQ(54 + row.rowLength * row.height, row.fileSize) << "nothing after the pixels";
}

TEST_P(PieceBitmapTest, RowsArePaddedWithZeros) {
    const PieceRow& row = GetParam();
    const Bytes file = readAsset(pieceName(row.slot));
    ASSERT_EQ(file.size(), row.fileSize);
    for (std::uint32_t y = 0; y < row.height; ++y) {
        // Covers only the bytes after the last pixel: 729 to 731 in slot 1, none in slot 3, where
        // 244 * 3 is already 732. Here y counts rows as stored, bottom row first.
        for (std::uint32_t i = row.width * 3; i < row.rowLength; ++i) {
            ASSERT_EQ(file[54 + y * row.rowLength + i], 0) << "row " << y << ", byte " << i;
        }
    }
}

TEST_P(PieceBitmapTest, ShowsAPictureRatherThanAFill) {
    const Piece piece(GetParam());
    ASSERT_TRUE(piece.complete());
    std::set<std::uint32_t> colours;
    for (std::uint32_t y = 0; y < piece.row().height; ++y) {
        for (std::uint32_t x = 0; x < piece.row().width; ++x) {
            colours.insert(piece.pixel(x, y));
        }
    }
    // A solid fill would give one colour and a simple pattern a handful; a detailed picture in
    // 24-bit colour gives far more.
    EXPECT_GT(colours.size(), 1000u);
}

INSTANTIATE_TEST_SUITE_P(Slots, PieceBitmapTest, ::testing::ValuesIn(kPieceTable),
                         [](const auto& info) { return "Slot" + std::to_string(info.param.slot); });

// Neighbouring pieces continue each other: across a cut, pixels differ about as little as the
// two lines of pixels just inside it. A piece cut from the wrong place breaks this at once.
// The pieces tile the picture: in each row the right piece starts where the left one ends, in
// each column a piece starts where the one above it ends.
struct Placed {
    // Not owned: it points into the vector given to tile(), which must outlive this object and
    // must not reallocate.
    const Piece* piece;
    std::uint32_t left;
    std::uint32_t top;
    std::uint32_t right() const { return left + piece->row().width; }
    std::uint32_t bottom() const { return top + piece->row().height; }
    // Takes picture coordinates, which must lie inside the piece because the unsigned subtractions
    // would wrap below its left or top edge.
    std::uint32_t at(std::uint32_t x, std::uint32_t y) const {
        return piece->pixel(x - left, y - top);
    }
};

// Expects the pieces in slot order, left and right alternating. Each column keeps its own running
// top because the heights differ: piece 4 lands at left 244, top 160, while piece 3 beside it
// starts at top 159.
std::vector<Placed> tile(const std::vector<Piece>& pieces) {
    std::vector<Placed> placed;
    std::uint32_t columnTop[2] = {0, 0};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::size_t column = i % 2;
        const std::uint32_t left = column == 0 ? 0 : pieces[i - 1].row().width;
        placed.push_back({&pieces[i], left, columnTop[column]});
        columnTop[column] += pieces[i].row().height;
    }
    return placed;
}

// Sums the absolute differences of the three 8-bit channels, so the result runs from 0 for equal
// colours to 765 for black against white.
int channelDistance(std::uint32_t a, std::uint32_t b) {
    int sum = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        sum +=
            std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
    }
    return sum;
}

/// Mean differences between the two lines of pixels at a cut, and between each of them and the
/// next line on its own side.
struct SeamDifference {
    // The fields hold plain sums until average() is called, and means after it.
    double across = 0;
    double before = 0;
    double after = 0;
    // The count must not be zero, so the two pieces have to overlap along the cut.
    void average(std::uint32_t count) {
        across /= count;
        before /= count;
        after /= count;
    }
    // The limit follows the picture's local detail: means of 10 and 12 on either side allow
    // anything below 1.5 * 12 + 2 = 20 across. The added 2 keeps a nearly flat area from failing
    // over tiny differences.
    bool continues() const { return across < 1.5 * std::max(before, after) + 2; }
};

// Compares only the rows both pieces cover. For pieces 3 and 4 these are 160 to 327, as their tops
// are 159 and 160 and their bottoms 328 and 330.
SeamDifference verticalSeam(const Placed& left, const Placed& right) {
    SeamDifference d;
    const std::uint32_t top = std::max(left.top, right.top);
    const std::uint32_t bottom = std::min(left.bottom(), right.bottom());
    // The first column of the right piece; the left piece's last column is x - 1, which holds
    // because tile() sets the two edge to edge.
    const std::uint32_t x = right.left;
    for (std::uint32_t y = top; y < bottom; ++y) {
        d.across += channelDistance(left.at(x - 1, y), right.at(x, y));
        d.before += channelDistance(left.at(x - 2, y), left.at(x - 1, y));
        d.after += channelDistance(right.at(x, y), right.at(x + 1, y));
    }
    d.average(bottom - top);
    return d;
}

// The same measure turned on its side, over the shared columns: pieces 2 and 4 start at 243 and
// 244 and end at 500 and 502, so columns 244 to 499 count.
SeamDifference horizontalSeam(const Placed& upper, const Placed& lower) {
    SeamDifference d;
    const std::uint32_t left = std::max(upper.left, lower.left);
    const std::uint32_t right = std::min(upper.right(), lower.right());
    const std::uint32_t y = lower.top;
    for (std::uint32_t x = left; x < right; ++x) {
        d.across += channelDistance(upper.at(x, y - 1), lower.at(x, y));
        d.before += channelDistance(upper.at(x, y - 2), upper.at(x, y - 1));
        d.after += channelDistance(lower.at(x, y), lower.at(x, y + 1));
    }
    d.average(right - left);
    return d;
}

TEST(PictureTest, NeighbouringPiecesMeetAtTheirCuts) {
    std::vector<Piece> pieces;
    for (const PieceRow& row : kPieceTable) {
        pieces.emplace_back(row);
        ASSERT_TRUE(pieces.back().complete()) << pieceName(row.slot);
    }
    // Placed only once the vector is full, since a later emplace_back could move the pieces and
    // leave the stored pointers dangling.
    const std::vector<Placed> p = tile(pieces);
    const auto check = [](SeamDifference d, const char* seam) {
        EXPECT_TRUE(d.continues()) << seam << ": across " << d.across << ", on either side "
                                   << d.before << " and " << d.after;
    };
    // Two columns of three pieces have seven inner cuts, three upright and four level, and all are
    // checked.
    check(verticalSeam(p[0], p[1]), "1 | 2");
    check(verticalSeam(p[2], p[3]), "3 | 4");
    check(verticalSeam(p[4], p[5]), "5 | 6");
    check(horizontalSeam(p[0], p[2]), "1 over 3");
    check(horizontalSeam(p[2], p[4]), "3 over 5");
    check(horizontalSeam(p[1], p[3]), "2 over 4");
    check(horizontalSeam(p[3], p[5]), "4 over 6");
}

// Blue over red in the sky and bright snow at the foot: catches swapped colour channels and rows
// stored top-down, which the headers cannot show.
TEST(PictureTest, NightSkyAboveAndSnowBelow) {
    // Slots 1 and 5 are the top and bottom of the left column, so their outer rows are the
    // picture's own first and last rows there.
    const Piece top(kPieceTable[0]);
    const Piece bottom(kPieceTable[4]);
    ASSERT_TRUE(top.complete());
    ASSERT_TRUE(bottom.complete());
    // Shift 0 picks blue, 8 green and 16 red, matching the packing in Piece::pixel.
    const auto channel = [](std::uint32_t bgr, int shift) { return (bgr >> shift) & 0xFF; };
    std::uint32_t skyBlue = 0;
    std::uint32_t skyRed = 0;
    std::uint32_t snow = 0;
    for (std::uint32_t x = 0; x < top.row().width; ++x) {
        skyBlue += channel(top.pixel(x, 0), 0);
        skyRed += channel(top.pixel(x, 0), 16);
    }
    for (std::uint32_t x = 0; x < bottom.row().width; ++x) {
        const std::uint32_t pixel = bottom.pixel(x, bottom.row().height - 1);
        snow += channel(pixel, 0) + channel(pixel, 8) + channel(pixel, 16);
    }
    // Per pixel this asks for a mean blue above twice the mean red plus 10. With the two channels
    // swapped the condition cannot hold as well, so the order of the bytes is settled.
    EXPECT_GT(skyBlue, 2 * skyRed + 10 * top.row().width);
    // The mean over all three channels, on a scale up to 255.
    EXPECT_GT(snow / (3 * bottom.row().width), 150u);
}

// --- program icon -------------------------------------------------------------------------------

struct IconRow {
    std::uint32_t size;
    std::uint32_t colours;
    std::uint32_t bitCount;
};

// In the order of the file's directory; both icon tests index this table by image number.
const IconRow kIconTable[] = {{32, 2, 1}, {32, 16, 4}, {16, 16, 4}};

// Bytes of one bitmap whose rows are padded to 4 bytes; the integer division rounds up. 16 pixels
// at 1 bit take 4 bytes a row, 64 in all; 32 pixels at 4 bits take 16 a row, 512 in all.
std::uint32_t maskedBitsSize(std::uint32_t size, std::uint32_t bitCount) {
    return (size * bitCount + 31) / 32 * 4 * size;
}

TEST(IconTest, DirectoryListsThreeImagesThatFillTheFile) {
    const Bytes file = readAsset("pomvarel.ico");
    ASSERT_GE(file.size(), 6u + 3 * 16);
    EXPECT_EQ(u16(file, 0), 0u) << "reserved";
    EXPECT_EQ(u16(file, 2), 1u) << "type: icon";
    ASSERT_EQ(u16(file, 4), 3u) << "image count";

    // The first image follows the 6-byte header and three 16-byte entries, at 54. The images must
    // then lie back to back, in directory order.
    std::uint32_t expectedOffset = 6 + 3 * 16;
    for (std::size_t i = 0; i < std::size(kIconTable); ++i) {
        const IconRow& row = kIconTable[i];
        SCOPED_TRACE("image " + std::to_string(i));
        const std::size_t entry = 6 + i * 16;
        EXPECT_EQ(file[entry + 0], row.size) << "width";
        EXPECT_EQ(file[entry + 1], row.size) << "height";
        EXPECT_EQ(file[entry + 2], row.colours) << "colour count";
        EXPECT_EQ(file[entry + 3], 0) << "reserved";
        EXPECT_EQ(u16(file, entry + 4), 1u) << "planes";
        EXPECT_EQ(u16(file, entry + 6), row.bitCount) << "bit count";
        // Info header, 4 bytes per palette colour, colour bits, then the 1-bit mask. The first
        // image takes 40 + 8 + 128 + 128 = 304 bytes, so the second starts at 358.
        const std::uint32_t expectedSize = 40 + 4 * row.colours +
                                           maskedBitsSize(row.size, row.bitCount) +
                                           maskedBitsSize(row.size, 1);
        EXPECT_EQ(u32(file, entry + 8), expectedSize) << "bytes in resource";
        ASSERT_EQ(u32(file, entry + 12), expectedOffset) << "image offset";

        const std::size_t header = expectedOffset;
        // Keeps the header reads below within the file.
        ASSERT_LE(header + expectedSize, file.size());
        EXPECT_EQ(u32(file, header + 0), 40u) << "biSize";
        EXPECT_EQ(u32(file, header + 4), row.size) << "biWidth";
        EXPECT_EQ(u32(file, header + 8), 2 * row.size) << "biHeight: colour bits and mask";
        EXPECT_EQ(u16(file, header + 12), 1u) << "biPlanes";
        EXPECT_EQ(u16(file, header + 14), row.bitCount) << "biBitCount";
        EXPECT_EQ(u32(file, header + 16), 0u) << "biCompression";
        expectedOffset += expectedSize;
    }
    EXPECT_EQ(file.size(), expectedOffset) << "nothing after the last image";
}

TEST(IconTest, QtLoadsAllThreeImagesWithTheirTransparency) {
    const Bytes file = readAsset("pomvarel.ico");
    QByteArray data(reinterpret_cast<const char*>(file.data()),
                    static_cast<qsizetype>(file.size()));
    // The buffer reads from data without copying it, so data has to outlive both buffer and
    // reader.
    QBuffer buffer(&data);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    // Naming the format requires Qt's ICO support to be available where the test runs.
    QImageReader reader(&buffer, "ico");
    ASSERT_EQ(reader.imageCount(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("image " + std::to_string(i));
        ASSERT_TRUE(reader.jumpToImage(i));
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        const auto size = static_cast<int>(kIconTable[i].size);
        EXPECT_EQ(image.size(), QSize(size, size));
        ASSERT_TRUE(image.hasAlphaChannel());
        // Counts fully transparent pixels. At 32 by 32 the count must lie between 204 and 819,
        // both excluded; at 16 by 16, between 51 and 204.
        int clear = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                clear += qAlpha(image.pixel(x, y)) == 0 ? 1 : 0;
            }
        }
        // The tree stands on a transparent ground: neither all of it nor none of it is clear.
        EXPECT_GT(clear, size * size / 5);
        EXPECT_LT(clear, size * size * 4 / 5);
    }
}

} // namespace
