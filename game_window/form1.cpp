#include "game_window/form1.h"

#include "forms/floating_point.h"
#include "forms/global.h"
#include "forms/message_box.h"
#include "forms/runtime.h"
#include "game_window/control_ids.h"
#include "game_window/game_window.h"
#include "game_window/texts.h"

namespace game_window {
namespace {

using forms::check;
namespace interfaces = forms::interfaces;

forms::GlobalInstance g_global;

// The quotient is formed in double from the two sizes and tested before it is narrowed to a
// single. Going through a volatile keeps the division ahead of the test of the flags.
float placementOffset(float screenSize, float windowSize, double divisor) {
    const volatile double quotient = (double(screenSize) - double(windowSize)) / divisor;
    forms::checkQuotient(quotient);
    return static_cast<float>(quotient);
}

struct AxisSizes {
    float screen = 0;
    float window = 0;
};

// The screen's size along one axis through a new reference to the Screen object, then the
// window's outer size along it through Form1's default instance.
AxisSizes readSizes(forms::Ref<forms::Screen>& screen,
                    forms::Status (forms::Screen::*screenSize)(float&) const,
                    forms::Status (forms::Form::*windowSize)(float&) const,
                    std::string_view member) {
    AxisSizes sizes;
    check(forms::lookupGlobal(g_global)->getScreen(screen), interfaces::Global, "Screen");
    check(((*screen).*screenSize)(sizes.screen), interfaces::Screen, member);
    const auto form = forms::lookupDefaultInstance(form1Class());
    check(((*form).*windowSize)(sizes.window), form->interface(), member);
    return sizes;
}

} // namespace

void Form1::Form_Load() {
    // All four sizes are read before any arithmetic; each screen reference is held until the
    // window has moved.
    forms::Ref<forms::Screen> screenForWidth;
    const AxisSizes width =
        readSizes(screenForWidth, &forms::Screen::getWidth, &forms::Form::getWidth, "Width");
    forms::Ref<forms::Screen> screenForHeight;
    const AxisSizes height =
        readSizes(screenForHeight, &forms::Screen::getHeight, &forms::Form::getHeight, "Height");

    {
        const auto form = forms::lookupDefaultInstance(form1Class());
        // Centred across the screen, a tenth of the free height below its top edge.
        const float top = placementOffset(height.screen, height.window, 10.0);
        const float left = placementOffset(width.screen, width.window, 2.0);
        check(form->move(left, top), form->interface(), "Move");
    }
    screenForWidth.reset();
    screenForHeight.reset();

    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const auto piece = image(pieceId(slot));
        check(piece->setVisible(false), interfaces::Image, "Visible");
    }
    const auto board = label(id::L7);
    check(board->setCaption(kBlankBoard), interfaces::Label, "Caption");
}

void Form1::showTask(int slot) {
    const auto board = label(id::L7);
    check(board->setCaption(kTaskTexts[static_cast<std::size_t>(slot - 1)]), interfaces::Label,
          "Caption");
}

// The tile goes before the piece shows; one control is held at a time.
void Form1::uncover(int slot) {
    {
        const auto tile = label(tileId(slot));
        check(tile->setVisible(false), interfaces::Label, "Visible");
    }
    const auto piece = image(pieceId(slot));
    check(piece->setVisible(true), interfaces::Image, "Visible");
}

void Form1::L1_Click() {
    showTask(1);
}
void Form1::L2_Click() {
    showTask(2);
}
void Form1::L3_Click() {
    showTask(3);
}
void Form1::L4_Click() {
    showTask(4);
}
void Form1::L5_Click() {
    showTask(5);
}
void Form1::L6_Click() {
    showTask(6);
}

void Form1::C1_Click() {
    uncover(1);
}
void Form1::C2_Click() {
    uncover(2);
}
void Form1::C3_Click() {
    uncover(3);
}
void Form1::C4_Click() {
    uncover(4);
}
void Form1::C5_Click() {
    uncover(5);
}
void Form1::C6_Click() {
    uncover(6);
}

void Form1::Label3_Click() {
    // However the box is closed, nothing follows.
    static_cast<void>(forms::msgBox(kHelpText, kHelpStyle, kHelpTitle));
}

} // namespace game_window
