/*
 * Checks encodeCp1251 and decodeCp1251 against known pairs, then against each other over all 256
 * byte values, and last with characters that have no byte in the code page.
 */
#include "forms/cp1251.h"

#include <gtest/gtest.h>

namespace forms {
namespace {

TEST(Cp1251, EncodesTheCaptionOfC1) {
    EXPECT_EQ(encodeCp1251(u"Задание 1 выполнено!"),
              "\xC7\xE0\xE4\xE0\xED\xE8\xE5\x20\x31\x20\xE2\xFB\xEF\xEE\xEB\xED\xE5\xED\xEE\x21");
    EXPECT_EQ(decodeCp1251("\xC7\xE0\xE4\xE0\xED\xE8\xE5:"), u"Задание:");
}

TEST(Cp1251, DecodesEachRangeOfTheTable) {
    const struct {
        unsigned char byte;
        char16_t unit;
    } cases[] = {
        {0x00, u'\0'},     {0x3F, u'?'},      {0x7F, u'\u007F'}, {0x80, u'\u0402'},
        {0x82, u'\u201A'}, {0x88, u'\u20AC'}, {0x96, u'\u2013'}, {0x97, u'\u2014'},
        {0x98, u'\u0098'}, {0x99, u'\u2122'}, {0x9F, u'\u045F'}, {0xA0, u'\u00A0'},
        {0xA5, u'\u0490'}, {0xA8, u'\u0401'}, {0xAB, u'\u00AB'}, {0xB2, u'\u0406'},
        {0xB4, u'\u0491'}, {0xB8, u'\u0451'}, {0xB9, u'\u2116'}, {0xBB, u'\u00BB'},
        {0xBF, u'\u0457'}, {0xC0, u'\u0410'}, {0xDF, u'\u042F'}, {0xE0, u'\u0430'},
        {0xFF, u'\u044F'},
    };
    for (const auto& c : cases) {
        // The count constructor keeps byte 0x00 as a string of length one; a C string would end at
        // it.
        const std::string byte(1, static_cast<char>(c.byte));
        EXPECT_EQ(decodeCp1251(byte), std::u16string(1, c.unit)) << int(c.byte);
        EXPECT_EQ(encodeCp1251(std::u16string(1, c.unit)), byte) << int(c.byte);
    }
}

TEST(Cp1251, EveryByteDecodesAndEncodesBack) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all.push_back(static_cast<char>(b));
    }
    const std::u16string decoded = decodeCp1251(all);
    ASSERT_EQ(decoded.size(), 256u);
    EXPECT_EQ(encodeCp1251(decoded), all);
    // No two bytes share a character.
    std::u16string sorted = decoded;
    std::sort(sorted.begin(), sorted.end());
    // Sorting puts equal characters side by side, so finding no equal neighbours proves all 256
    // distinct. Encoding could not restore the byte otherwise.
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
}

TEST(Cp1251, CharactersOutsideTheCodePageGiveNothing) {
    // U+00C0 and U+0080 have the numbers of valid bytes, but those bytes stand for U+0410 and
    // U+0402, so passing the number through would be wrong. 0xD83D is half a surrogate pair.
    for (const char16_t unit : {u'\u00C0', u'\u0080', u'\u0100', u'\u0460', u'\u4E2D', u'\uFFFD',
                                static_cast<char16_t>(0xD83D)}) {
        // The valid "ok" in front shows that one bad character voids the whole result instead of
        // being dropped.
        EXPECT_EQ(encodeCp1251(std::u16string(u"ok") + unit), std::nullopt) << int(unit);
    }
    EXPECT_EQ(encodeCp1251(u""), "");
}

} // namespace
} // namespace forms
