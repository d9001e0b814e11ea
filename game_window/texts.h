#pragma once
// The texts the game shows besides those of its window: the task board's and the help box's.

#include <array>
#include <cstdint>
#include <string_view>

namespace game_window {

/// The board's text when the window opens: two spaces, so the board reads as blank.
inline constexpr std::u16string_view kBlankBoard = u"  ";

/// Task text N goes on the board when number tile N is clicked; each begins with its digit.
inline constexpr std::array<std::u16string_view, 6> kTaskTexts{
    u"1) Спеть новогоднюю песню",
    u"2) Танцуют все!!!",
    u"3) Показать снежного человека",
    u"4) Раздать подарки (бонус предоставляется самой улетной снежинке по итогам задания 6)",
    u"5) Рассказать стишок о символе года",
    u"6) Трое мальчиков исполняют танец снежинок",
};

/// The rules of the game, for the teacher; one paragraph.
inline constexpr std::u16string_view kHelpText =
    u"Компьютерная версия новогоднего классного часа предназначена для учителя. "
    u"После выбора учащимися номера задания, учитель выполняет щелчок по соответствующей надписи "
    u"слева, и на табло открывается задание. "
    u"Если учащиеся его выполняют, то следует справа нажать кнопку 'Задание № выполнено!'. "
    u"Цель учащихся - открыть новогоднюю картинку полностью и получить, наконец, свои подарки.";

/// The help box's title: a space and a question mark, never trimmed.
inline constexpr std::u16string_view kHelpTitle = u" ?";

/// One OK button and the information icon.
inline constexpr std::int32_t kHelpStyle = 0x40;

static_assert(kHelpText.size() == 377);

} // namespace game_window
