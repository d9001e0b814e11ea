// The game's own texts held against copies written out here on their own, character by
// character: the six task texts, the help box's text, title and style, the blank board, and the
// captions of the done buttons and the task heading in the layout table.

#include "game_window/control_ids.h"
#include "game_window/layout_table.h"
#include "game_window/texts.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace game_window {
namespace {

constexpr std::array<std::u16string_view, 6> kTasks{
    u"1) Спеть новогоднюю песню",
    u"2) Танцуют все!!!",
    u"3) Показать снежного человека",
    u"4) Раздать подарки (бонус предоставляется самой улетной снежинке по итогам задания 6)",
    u"5) Рассказать стишок о символе года",
    u"6) Трое мальчиков исполняют танец снежинок",
};

constexpr std::u16string_view kHelp =
    u"Компьютерная версия новогоднего классного часа предназначена для учителя. После "
    u"выбора учащимися номера задания, учитель выполняет щелчок по соответствующей надписи "
    u"слева, и на табло открывается задание. Если учащиеся его выполняют, то следует справа "
    u"нажать кнопку 'Задание № выполнено!'. Цель учащихся - открыть новогоднюю картинку "
    u"полностью и получить, наконец, свои подарки.";

constexpr std::array<std::u16string_view, 6> kDoneCaptions{
    u"Задание 1 выполнено!", u"Задание 2 выполнено!", u"Задание 3 выполнено!",
    u"Задание 4 выполнено!", u"Задание 5 выполнено!", u"Задание 6 выполнено!",
};
constexpr std::u16string_view kHeading = u"Задание:";
constexpr std::array<std::size_t, 6> kTaskLengths{25, 17, 29, 85, 35, 42};

std::size_t occurrences(std::u16string_view text, char16_t c) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), c));
}

TEST(Texts, TaskTextsAreTheBoardsSixEachOpeningWithItsDigit) {
    for (std::size_t i = 0; i < kTasks.size(); ++i) {
        SCOPED_TRACE("task text " + std::to_string(i + 1));
        EXPECT_EQ(kTasks[i].size(), kTaskLengths[i]) << "the copy here";
        EXPECT_EQ(kTaskTexts[i], kTasks[i]);
        EXPECT_EQ(kTaskTexts[i].size(), kTaskLengths[i]);
        const std::u16string opening{static_cast<char16_t>(u'1' + i), u')', u' '};
        EXPECT_TRUE(kTaskTexts[i].starts_with(opening));
    }
}

TEST(Texts, HelpTextIsTheOneParagraphWithPlainApostrophesNumeroSignAndHyphen) {
    EXPECT_EQ(kHelp.size(), 377u) << "the copy here";
    EXPECT_EQ(kHelpText, kHelp);
    EXPECT_EQ(kHelpText.size(), 377u);

    // The cited caption between two U+0027, the numero sign in place of the slot's digit.
    EXPECT_EQ(occurrences(kHelpText, u'\u0027'), 2u);
    EXPECT_NE(kHelpText.find(u"кнопку \u0027Задание \u2116 выполнено!\u0027. "),
              std::u16string_view::npos);
    EXPECT_EQ(occurrences(kHelpText, u'\u2116'), 1u);
    // One hyphen-minus, a space on each side.
    EXPECT_EQ(occurrences(kHelpText, u'\u002D'), 1u);
    EXPECT_NE(kHelpText.find(u"учащихся \u002D открыть"), std::u16string_view::npos);
    for (const char16_t typographic :
         {u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u00AB', u'\u00BB', u'\u2013', u'\u2014',
          u'\u2212', u'\u00A0', u'\n', u'\r', u'\t'}) {
        EXPECT_EQ(occurrences(kHelpText, typographic), 0u)
            << "U+" << std::hex << static_cast<int>(typographic);
    }
}

TEST(Texts, HelpBoxTitleStyleAndTheBlankBoard) {
    EXPECT_EQ(kHelpTitle, u" ?");
    EXPECT_EQ(kHelpTitle.size(), 2u);
    EXPECT_EQ(kHelpStyle, 64);
    EXPECT_EQ(kBlankBoard, u"  ");
    EXPECT_EQ(kBlankBoard.size(), 2u);
}

TEST(Texts, DoneButtonsAndTheTaskHeadingCarryTheirCaptionsInTheLayoutTable) {
    const auto table = layoutTable();
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        SCOPED_TRACE("done button " + std::to_string(slot));
        const LayoutRecord& row = table[doneButtonId(slot)];
        EXPECT_EQ(row.name, "C" + std::to_string(slot));
        const std::u16string_view caption = kDoneCaptions[static_cast<std::size_t>(slot - 1)];
        EXPECT_EQ(row.caption, caption);
        EXPECT_EQ(row.caption.size(), 20u);
        // The help text cites the same caption with the numero sign for the digit.
        std::u16string cited(caption);
        std::replace(cited.begin(), cited.end(), static_cast<char16_t>(u'0' + slot), u'\u2116');
        EXPECT_NE(kHelpText.find(cited), std::u16string_view::npos);
    }
    const LayoutRecord& heading = table[id::Label1];
    EXPECT_EQ(heading.name, "Label1");
    EXPECT_EQ(heading.caption, kHeading);
}

} // namespace
} // namespace game_window
