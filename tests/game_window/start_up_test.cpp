// Form_Load: the window's placement and the first state of the game.
#include "forms/object.h"
#include "game_fixture.h"

#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <cstddef>
#include <limits>

namespace game_window::testing {
namespace {

using forms::CallProbe;
using forms::CallRecord;

struct Outer {
    float width;
    float height;
};

// The window's outer size in twips, as Form_Load reads it: the client area and the frame.
Outer outerSize(const forms::Form& form) {
    // Starts at zero because the checks below are non-fatal: if a getter fails, the caller still
    // gets defined values.
    Outer outer{};
    EXPECT_FALSE(form.getWidth(outer.width).failed());
    EXPECT_FALSE(form.getHeight(outer.height).failed());
    return outer;
}

// Adds no SetUp that loads the form, so a test can switch on recording before Form_Load runs.
class StartUpTest : public GameFixture {};

TEST_F(StartUpTest, OuterSizeIsTheClientAreaWithItsFrame) {
    forms::Form* form = load();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(window().size(), QSize(1031, 567));
    // Equal limits mean that the window can't be resized.
    EXPECT_EQ(window().minimumSize(), window().maximumSize());
    const QMargins frame = window().windowHandle()->frameMargins();
    const Outer outer = outerSize(*form);
    // There are 15 twips to a pixel; with no frame the width is 1031 * 15 = 15465. Whole numbers
    // of this size are exact in a float, so plain equality is right.
    EXPECT_EQ(outer.width, float((1031 + frame.left() + frame.right()) * 15));
    EXPECT_EQ(outer.height, float((567 + frame.top() + frame.bottom()) * 15));
}

// Expects left to be half of extraWidth and top a tenth of extraHeight: 900 and 600 give 450 and
// 60. Negative extras stand for a screen smaller than the window.
struct PlacementCase {
    const char* name;
    float extraWidth; ///< screen minus the window's outer size, twips
    float extraHeight;
    double left;
    double top;
};

class PlacementTest : public GameFixture, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(PlacementTest, MovesTheOuterCornerToHalfTheFreeWidthAndATenthOfTheFreeHeight) {
    const PlacementCase& c = GetParam();
    // The outer size is the same for every Form1; learn it from one built for the purpose.
    ASSERT_NE(load(), nullptr);
    const Outer outer = outerSize(*forms::Runtime::instance().startupForm());
    // Drops the form used for measuring, so that the next load() runs Form_Load afresh against the
    // overridden screen.
    forms::Runtime::instance().reset();

    // Building the screen from the measured size leaves only the extras to decide the position,
    // whatever frame the platform adds.
    forms::Screen::overrideSize(outer.width + c.extraWidth, outer.height + c.extraHeight);
    // Switched on after the first load, whose Move would otherwise be the one found below.
    CallProbe::instance().setRecording(true);
    ASSERT_NE(load(), nullptr);
    EXPECT_TRUE(errors.empty());

    const auto& calls = CallProbe::instance().calls();
    const auto move = std::find_if(calls.begin(), calls.end(),
                                   [](const CallRecord& r) { return r.member == "Move"; });
    ASSERT_NE(move, calls.end());
    // Fatal, because the four arguments are indexed next.
    ASSERT_EQ(move->arguments.size(), 4u);
    EXPECT_EQ(move->arguments[0], c.left);
    EXPECT_EQ(move->arguments[1], c.top);
    // An argument left out is recorded as NaN, which equals nothing, itself included, so it takes
    // isnan.
    EXPECT_TRUE(std::isnan(move->arguments[2])) << "Width is left out";
    EXPECT_TRUE(std::isnan(move->arguments[3])) << "Height is left out";

    const QPoint corner = window().frameGeometry().topLeft();
    // Twips become pixels by rounding halves upwards: -97.5 / 15 is -6.5, and floor(-6.5 + 0.5)
    // gives -6, where std::round would give -7.
    EXPECT_EQ(corner,
              QPoint(int(std::floor(c.left / 15 + 0.5)), int(std::floor(c.top / 15 + 0.5))));
    EXPECT_EQ(window().size(), QSize(1031, 567)) << "the window keeps its size";
}

// In the last case a tenth of 3 must be the float nearest to 0.3, which differs from the double
// 0.3. Its pixel position is 0 either way, so only the recorded argument can tell them apart.
INSTANTIATE_TEST_SUITE_P(
    Screens, PlacementTest,
    ::testing::Values(PlacementCase{"ScreenAsLargeAsTheWindow", 0, 0, 0.0, 0.0},
                      PlacementCase{"LargerScreen", 900, 600, 450.0, 60.0},
                      PlacementCase{"NarrowerScreenIsNotClamped", -195, 0, -97.5, 0.0},
                      PlacementCase{"LowerScreenIsNotClamped", 0, -600, 0.0, -60.0},
                      PlacementCase{"OddWidthGivesAHalfTwip", 901, 0, 450.5, 0.0},
                      PlacementCase{"ThreeTwipsGiveTheSingleNearestATenth", 0, 3, 0.0,
                                    double(0.3f)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartUpTest, ReadsFourSizesThenMovesThenSetsTheFirstState) {
    CallProbe::instance().setRecording(true);
    ASSERT_NE(load(), nullptr);
    EXPECT_EQ(recordedCalls(), kLoadCalls);
}

TEST_F(StartUpTest, HoldsBothScreenReferencesUntilTheWindowHasMovedThenOneControlAtATime) {
    CallProbe::instance().setRecording(true);
    ASSERT_NE(load(), nullptr);
    // Taken after the load, so it holds what the loaded form keeps, without the references
    // Form_Load held for a time. With 40 at rest the counts must be 43 at call 4, 44 at call 6 and
    // 42 from call 7 on.
    const std::size_t resting = forms::liveReferences();
    const auto& calls = CallProbe::instance().calls();
    // Fatal, because the fixed positions below mean something only if the list matches.
    ASSERT_EQ(recordedCalls(), kLoadCalls);
    // Load's delivery holds a reference to the form all through the handler.
    constexpr std::size_t kDelivery = 1;
    EXPECT_EQ(calls.at(4).member, "Height");
    EXPECT_EQ(calls.at(4).liveReferences, resting + kDelivery + 2)
        << "the first Screen reference is still held as the second reads the height";
    EXPECT_EQ(calls.at(6).member, "Move");
    EXPECT_EQ(calls.at(6).liveReferences, resting + kDelivery + 3)
        << "both Screen references and the reference to the form that moves";
    for (std::size_t i = 7; i < calls.size(); ++i)
        EXPECT_EQ(calls[i].liveReferences, resting + kDelivery + 1)
            << kLoadCalls[i] << ": the Screen references are gone, one control is held";
}

TEST_F(StartUpTest, OpensWithEveryTileShownEveryPieceHiddenAndABlankBoard) {
    // The window has to be shown, not just loaded, or isVisible would be false for the tiles too.
    ASSERT_NE(loadAndShow(), nullptr);
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        EXPECT_TRUE(tileShown(slot)) << slot;
        EXPECT_TRUE(widget(tileId(slot)).isVisible()) << slot;
        EXPECT_FALSE(pieceShown(slot)) << slot;
        EXPECT_FALSE(widget(pieceId(slot)).isVisible()) << slot;
    }
    EXPECT_EQ(boardText(), QStringLiteral("  "));
    EXPECT_TRUE(errors.empty());
}

TEST_F(StartUpTest, FocusStartsOnC1AndTabVisitsTheDoneButtonsInSlotOrder) {
    ASSERT_NE(loadAndShow(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), &widget(doneButtonId(1)));
    // The sixth Tab, step 7, wraps from button 6 to button 1.
    for (int step = 2; step <= 7; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const int expected = step == 7 ? 1 : step;
        EXPECT_EQ(QApplication::focusWidget(), &widget(doneButtonId(expected))) << step;
    }
    // Going back from button 1 wraps the other way, to button 6.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), &widget(doneButtonId(6)));
}

} // namespace
} // namespace game_window::testing
