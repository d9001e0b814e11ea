#include "tools/icon_drawing.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <string_view>

namespace tools {

namespace {

// The icon is drawn pixel by pixel: at 16 and 32 pixels in sixteen colours, a tree scaled down
// from the picture turns to mush, while a hand-placed pixel keeps every branch and bauble.
// Sixteen colours chosen for the tree rather than the old system palette; index 0 is black,
// the colour that transparent pixels hold.
constexpr std::string_view kLegend = "KndglboywrRuSsvD";
const std::array<IconColour, 16> kPalette{{
    {0, 0, 0},       // K black
    {16, 28, 80},    // n night blue
    {10, 64, 32},    // d needles in shade
    {28, 116, 54},   // g needles
    {84, 178, 88},   // l needles in the light
    {104, 60, 28},   // b bark
    {214, 134, 16},  // o deep gold
    {255, 212, 48},  // y gold
    {255, 248, 190}, // w star light
    {222, 34, 44},   // r red
    {120, 14, 22},   // R dark red
    {48, 112, 232},  // u blue
    {255, 255, 255}, // S snow
    {184, 204, 240}, // s snow in shade
    {176, 72, 214},  // v violet
    {96, 118, 170},  // D dusk blue
}};

constexpr std::string_view kMonoLegend = "KW";
const std::array<IconColour, 2> kMonoPalette{{{0, 0, 0}, {255, 255, 255}}};

// A dot is transparent everywhere.

// For two colours: a black tree with white snow and baubles; the star and the snow at its foot
// are outlined in black so that they show on a white desktop too.
constexpr std::array<std::string_view, 32> kTree32Mono{{
    "..............KWK...............", "...........KKKWWWKKK............",
    "..........KWWWWWWWWWK...........", "...........KWWWWWWWK............",
    "............KWWWWWK.............", "...........KWWWKWWWK............",
    "...........KWWKKKWWK............", "............KKKKKKK.............",
    ".............KKKKK..............", "............KWKKKKK.............",
    "...........KKKKKKKKK............", ".........KKKKKKKKWKKKK..........",
    "........KWWWWKWWWWKWWWK.........", "........K.KKKKKKKKKKK.K.........",
    ".........KKKKWKKKKKKKK..........", "........KKKKKKKKWKKKKKK.........",
    ".......KKWWKKKKKKKKKKKKK........", "......KKKWWKKKKKKKWKKKKKK.......",
    "....KKKKKKKKKKWKKKKKKWKKKKK.....", "...KWWWWWKWWWWWWWKWWWWKWWWWK....",
    "...K.KKKKKKKKKKKKKKKKKKKKK.K....", "......KKKKKKKKKKKKKKKKKKK.......",
    ".....KKKKKKWKKKKWKKKKKKKKK......", "....KKKKWKKKKKKKKKKWWKKKKKK.....",
    "...KKWKKKKKKKKKWKKKWWKKKKKKK....", ".KKKKKKKKKKWKKKKKKKKKKWKKKKKKK..",
    "KWWWWWKWWWWWWWKWWWWWKWWWWWKWWWK.", "K.K.K.K.K.K.KKKKKKK.K.K.K.K.K.K.",
    ".............KKKKK..............", ".....KKKKKKKKKKKKKKKKKKKKK......",
    "..KKKWWWWWWWWWWWWWWWWWWWWWKKK...", ".KWWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
}};

// The tree in the light of the moon from the left, its star, baubles, lights and snow.
constexpr std::array<std::string_view, 32> kTree32{{
    "...............y................", "..............yyy...............",
    "...........oyyywyyyo............", "............oyywyyo.............",
    ".............yyyyo..............", "............yyo.oyo.............",
    "............yo.g.oo.............", "..............lgd...............",
    ".............llgdd..............", "............lSrggdd.............",
    "...........llrRggddd............", "..........llllgggyddd...........",
    ".........SSSSgSSSsdsss..........", "........l.ldldgdgdddd.d.........",
    ".........llllyggggdddd..........", "........lllllgggSuddddd.........",
    ".......llSylggggundddddd........", "......lllyolggggggSrddddd.......",
    ".....lllllllggygggrRdydddd......", "....SSSSSlSSSSSSSgSsssdssss.....",
    "...l.ldldldgdgdgdgdgdddddd.d....", "......llllllgggggggdddddd.......",
    ".....llllllSvgggyggddddddd......", "....llllyllvnggggggSydddddd.....",
    "...llSrllllggggSuggyoddddddd....", "..lllrRlllgygggungggddydddddd...",
    ".SSSSSlSSSSSSSgSSSSSdsssssdsss..", "l.l.l.l.l.g.gbgbgRg.g.d.d.d.d.d.",
    ".............bbbRR..............", ".............bbbRR..............",
    ".....sSSSSSSSSSSSSssssssss......", "..sssssssssssssssssssssssssss...",
}};

// The same tree with fewer branches and baubles.
constexpr std::array<std::string_view, 16> kTree16{{
    ".......y........",
    ".....yyyyy......",
    "......yyo.......",
    "......ogo.......",
    "......lgd.......",
    ".....lrgdd......",
    "....SSSSsss.....",
    "...l.ldgdd.d....",
    "....llggudd.....",
    "...llygggddd....",
    "..SSSSgSSsdss...",
    ".l.ldgdgdgdd.d..",
    "..llulgggrddd...",
    ".SSSlSSSSgssss..",
    "l.l.l.gRg.d.d.d.",
    ".sssssssssssss..",
}};

template <std::size_t Size, std::size_t Colours>
IconImage fromRows(const std::array<std::string_view, Size>& rows, int bitCount,
                   std::string_view legend, const std::array<IconColour, Colours>& palette) {
    IconImage image;
    image.size = static_cast<int>(Size);
    image.bitCount = bitCount;
    image.palette.assign(palette.begin(), palette.end());
    for (const std::string_view row : rows) {
        assert(row.size() == Size);
        for (const char c : row) {
            const bool clear = c == '.';
            const std::size_t index = clear ? 0 : legend.find(c);
            assert(index < Colours);
            image.transparent.push_back(clear);
            image.pixels.push_back(static_cast<std::uint8_t>(index));
        }
    }
    return image;
}

} // namespace

std::vector<IconImage> drawProgramIcon() {
    return {
        fromRows(kTree32Mono, 1, kMonoLegend, kMonoPalette),
        fromRows(kTree32, 4, kLegend, kPalette),
        fromRows(kTree16, 4, kLegend, kPalette),
    };
}

} // namespace tools
