// Playing the game through the window: clicks on the tiles and the done buttons, sent through
// the window as a user makes them, and keys on the focused done button.
#include "forms/object.h"
#include "game_fixture.h"
#include "modal_catcher.h"

#include <QPushButton>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace game_window::testing {
namespace {

// What a step does to its slot. The two tile actions aim at the tile's place even after the tile
// is hidden, so a sequence can also click a cell that is already uncovered.
enum class Act { Cell, DoubleClickCell, Done };

/// The slots whose cells are uncovered, one bit a slot.
constexpr unsigned uncovered(std::initializer_list<int> cells) {
    // Bit number and slot number are the same, so bit 0 stays unused: uncovered({2, 5}) is 4 | 32
    // = 36.
    unsigned bits = 0;
    for (int slot : cells)
        bits |= 1u << slot;
    return bits;
}
// Bits 1 to 6, which makes 126.
constexpr unsigned kAllUncovered = uncovered({1, 2, 3, 4, 5, 6});

// One action and the complete state expected after it, not the change it makes. {A::Done, 2, 4,
// uncovered({2, 5})} presses done button 2 and expects text 4 still on the board, with cells 2 and
// 5 open.
struct Step {
    Act act;
    int slot;
    int board; ///< the task text on the board afterwards; 0 for the blank board
    // Includes the cells opened by earlier steps; 0 says that every cell is still covered.
    unsigned uncovered;
};

// A sequence played in one window, so each step starts from the state the previous one left. The
// name becomes part of the test's name, which GoogleTest wants unique and made of letters, digits
// and underscores.
struct PlayCase {
    const char* name;
    std::vector<Step> steps;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PlayCase; without it a failure would print the parameter as raw bytes.
void PrintTo(const PlayCase& c, std::ostream* out) {
    *out << c.name;
}

class PlayTest : public GameFixture {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so the tests can rely on a window
    // that is loaded and shown.
    void SetUp() override { ASSERT_NE(loadAndShow(), nullptr); }

    void act(Act what, int slot) {
        switch (what) {
        case Act::Cell:
            clickAt(centreOf(tileId(slot)));
            break;
        case Act::DoubleClickCell:
            doubleClickAt(centreOf(tileId(slot)));
            break;
        case Act::Done:
            clickAt(centreOf(doneButtonId(slot)));
            break;
        }
    }

    // Checks all the cells and not just the one acted on, so a click that also changes a neighbour
    // fails. The checks are non-fatal: one wrong cell doesn't hide the others.
    void expectState(int board, unsigned cells) {
        // The blank board holds two spaces, not an empty string.
        EXPECT_EQ(boardText(), board == 0 ? QStringLiteral("  ") : taskText(board));
        for (int slot = 1; slot <= kSlotCount; ++slot) {
            // With cells = 36, slot 2 gives 36 & 4, which is open, and slot 3 gives 36 & 8 = 0,
            // which is covered.
            const bool open = cells & (1u << slot);
            EXPECT_EQ(tileShown(slot), !open) << "tile " << slot;
            // isVisible is true only while the parents are visible too, so this check needs the
            // window to be on show.
            EXPECT_EQ(widget(tileId(slot)).isVisible(), !open) << "tile " << slot;
            EXPECT_EQ(pieceShown(slot), open) << "piece " << slot;
            EXPECT_EQ(widget(pieceId(slot)).isVisible(), open) << "piece " << slot;
        }
        EXPECT_TRUE(errors.empty());
    }
};

// WithParamInterface adds just the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class PlaySequenceTest : public PlayTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(PlaySequenceTest, LeavesTheExpectedStateAfterEachClick) {
    // Taken once the window is loaded, as the level to which each step must return.
    const std::size_t references = forms::liveReferences();
    // Any box opened by mistake fails the test instead of blocking it.
    ModalCatcher catcher([](QMessageBox& box) { box.reject(); });
    int n = 0;
    for (const Step& step : GetParam().steps) {
        // expectState is shared by all steps, so the trace is what tells which step of the
        // sequence failed.
        SCOPED_TRACE("step " + std::to_string(++n));
        act(step.act, step.slot);
        expectState(step.board, step.uncovered);
        // Tests for equality, so a reference released once too often fails just as a leaked one
        // does.
        EXPECT_EQ(forms::liveReferences(), references) << "every reference released";
    }
    // The handler above only closes a box so that the sequence can go on; the failure is recorded
    // here.
    EXPECT_EQ(catcher.boxesSeen(), 0);
}

using A = Act;

// The first Done of a slot changes its own cell and never the board, and a tile action on an open
// cell changes nothing. In the third case Done 5 opens cell 5, a click there leaves the board
// blank, tile 4 brings up text 4, and Done 2 keeps that text while the mask grows to {2, 5}. The
// lambda at the end puts the case's name in the test's name in place of an index.
INSTANTIATE_TEST_SUITE_P(
    Games, PlaySequenceTest,
    ::testing::Values(
        PlayCase{"TileThreeThenFiveThenThreeAgain",
                 {{A::Cell, 3, 3, 0}, {A::Cell, 5, 5, 0}, {A::Cell, 3, 3, 0}}},
        PlayCase{"SameTileTwiceThenADoubleClick",
                 {{A::Cell, 2, 2, 0}, {A::Cell, 2, 2, 0}, {A::DoubleClickCell, 2, 2, 0}}},
        PlayCase{"DoneBeforeItsTileKeepsTheBlankBoard",
                 {{A::Done, 5, 0, uncovered({5})},
                  {A::Cell, 5, 0, uncovered({5})},
                  {A::Cell, 4, 4, uncovered({5})},
                  {A::Done, 2, 4, uncovered({2, 5})}}},
        PlayCase{"DoneWhileItsTextShowsKeepsTheText",
                 {{A::Cell, 4, 4, 0},
                  {A::Done, 4, 4, uncovered({4})},
                  {A::Cell, 4, 4, uncovered({4})},
                  {A::Cell, 1, 1, uncovered({4})},
                  {A::Cell, 4, 1, uncovered({4})},
                  {A::DoubleClickCell, 4, 1, uncovered({4})}}},
        PlayCase{"DoneInAnyOrderAndAgain",
                 {{A::Done, 6, 0, uncovered({6})},
                  {A::Done, 2, 0, uncovered({2, 6})},
                  {A::Done, 6, 0, uncovered({2, 6})},
                  {A::Done, 1, 0, uncovered({1, 2, 6})}}},
        PlayCase{
            "DoneSixLeavesTaskFourOnTheBoard",
            {{A::Cell, 4, 4, 0}, {A::Done, 6, 4, uncovered({6})}, {A::Cell, 4, 4, uncovered({6})}}},
        PlayCase{"AllSixKeepTheLastText",
                 {{A::Cell, 3, 3, 0},
                  {A::Done, 1, 3, uncovered({1})},
                  {A::Done, 2, 3, uncovered({1, 2})},
                  {A::Done, 3, 3, uncovered({1, 2, 3})},
                  {A::Done, 4, 3, uncovered({1, 2, 3, 4})},
                  {A::Done, 5, 3, uncovered({1, 2, 3, 4, 5})},
                  {A::Done, 6, 3, kAllUncovered},
                  {A::Cell, 1, 3, kAllUncovered},
                  {A::Cell, 6, 3, kAllUncovered},
                  {A::Done, 3, 3, kAllUncovered}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The probe notes the number of live references at each recorded call, which makes the order of
// release visible. If the tile were still held while the piece is set, the second count would be
// one higher than the first.
TEST_F(PlayTest, DoneButtonReleasesTheTileBeforeItTakesThePiece) {
    const std::size_t resting = forms::liveReferences();
    // The click's delivery holds a reference to the form all through the handler.
    constexpr std::size_t kDelivery = 1;
    forms::CallProbe& probe = forms::CallProbe::instance();
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        SCOPED_TRACE("done button " + std::to_string(slot));
        // Drops the previous button's records, so that entries 0 and 1 below belong to this click.
        probe.reset();
        probe.setRecording(true);
        act(Act::Done, slot);
        const std::string digit = std::to_string(slot);
        // Fatal, because the next checks index the two records. For slot 3 the list is
        // "Label.Visible L3", then "Image.Visible Im3".
        ASSERT_EQ(recordedCalls(), (std::vector<std::string>{"Label.Visible L" + digit,
                                                             "Image.Visible Im" + digit}));
        // If 40 references are live at rest, both calls must see 42: the 40, the delivery's and
        // one control's.
        EXPECT_EQ(probe.calls()[0].liveReferences, resting + kDelivery + 1) << "the tile alone";
        EXPECT_EQ(probe.calls()[1].liveReferences, resting + kDelivery + 1)
            << "the piece alone: the tile's reference was released";
        // Once the click has returned, the delivery's reference is gone as well.
        EXPECT_EQ(forms::liveReferences(), resting);
    }
    expectState(0, kAllUncovered);
}

TEST_F(PlayTest, AfterAllSixTheButtonsStayAndTheWholePictureShows) {
    for (int slot = 1; slot <= kSlotCount; ++slot)
        act(Act::Done, slot);
    expectState(0, kAllUncovered);
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const QWidget& button = widget(doneButtonId(slot));
        EXPECT_TRUE(button.isVisible() && button.isEnabled()) << slot;
    }

    // Each cell shows its bitmap stretched to the inside of its border, whatever the bitmap's
    // own size. Probed at a grid of points, the inner edges included; the two columns of each
    // row's overlap strip belong to the right-hand piece.
    const QImage image = grabWindow();
    // The first window column of the right-hand pieces. A left-hand piece is compared only up to
    // the column before it.
    const int stripLeft = forms::pixelEdge(4320);
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        SCOPED_TRACE(slot);
        const QWidget& piece = widget(pieceId(slot));
        // A widget's own position is relative to its parent, while the grabbed image is compared
        // in window coordinates.
        const QRect cell(piece.mapTo(&window(), QPoint(0, 0)), piece.size());
        ASSERT_EQ(cell.size(), QSize(250, 167));
        const QImage picture = storedPicture(slot);
        ASSERT_FALSE(picture.isNull());
        // With a bitmap already of this size, drawing it unscaled would pass too and the
        // stretching would go untested.
        ASSERT_NE(picture.size(), QSize(248, 165)) << "the bitmaps are not already to size";
        // Takes one pixel of border off each side: 250 x 167 becomes 248 x 165.
        const QRect inner = cell.adjusted(1, 1, -1, -1);
        const QImage expected =
            picture.scaled(inner.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Only left-hand corners are probed, since the right edge of an odd slot's piece lies
        // under its neighbour.
        EXPECT_TRUE(colourNear(image.pixel(cell.topLeft()), qRgb(0, 0, 0))) << "its border";
        EXPECT_TRUE(colourNear(image.pixel(cell.bottomLeft()), qRgb(0, 0, 0))) << "its border";
        // Odd slots are the left-hand pieces. QRect::right() is the last column inside the
        // rectangle, so no further -1 is needed for the even ones.
        const int right = slot % 2 == 1 ? stripLeft - 1 : inner.right();
        for (int i = 0; i <= 4; ++i) {
            for (int j = 0; j <= 4; ++j) {
                // Multiplying before dividing makes i = 4 land exactly on the last column. For an
                // even slot the offsets are 0, 61, 123, 185 and 247; the rows are 0, 41, 82, 123
                // and 164.
                const int x = inner.left() + (right - inner.left()) * i / 4;
                const int y = inner.top() + (inner.height() - 1) * j / 4;
                EXPECT_TRUE(colourNear(image.pixel(x, y),
                                       expected.pixel(x - inner.left(), y - inner.top()), 16))
                    << "at " << x << ", " << y;
            }
        }
    }
}

TEST_F(PlayTest, EveryTaskTextShowsInsideTheBoardWhichKeepsItsLook) {
    // The cast is unchecked and is needed for backColour(), which QWidget doesn't have.
    auto& board = static_cast<forms::LabelWidget&>(widget(id::L7));
    const QRect geometry = board.geometry();
    const QFont font = board.font();
    const QColor back = board.backColour();
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        SCOPED_TRACE(slot);
        act(Act::Cell, slot);
        // Fatal, so that the pixels below are measured only when the right text is on the board.
        ASSERT_EQ(boardText(), taskText(slot));
        // Catches a label that resizes itself to fit its text.
        EXPECT_EQ(board.geometry(), geometry);
        EXPECT_EQ(board.font(), font);
        EXPECT_EQ(board.backColour(), back);
        // The text's white lies inside the border, centred across the board.
        const QImage image = board.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Grows into the bounding box of the bright pixels: uniting with a null QRect gives the
        // other rectangle, and it stays invalid if none is found. The threshold works only while
        // border and background keep their red at 100 or below.
        QRect ink;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qRed(image.pixel(x, y)) > 100)
                    ink |= QRect(x, y, 1, 1);
        ASSERT_TRUE(ink.isValid());
        EXPECT_TRUE(image.rect().adjusted(1, 1, -1, -1).contains(ink));
        // Allows the middle of the ink to lie up to four pixels to either side.
        EXPECT_NEAR(ink.center().x(), image.width() / 2, 4);
        EXPECT_TRUE(colourNear(image.pixel(0, 0), qRgb(0, 0, 0)));
        EXPECT_TRUE(colourNear(image.pixel(image.width() - 1, image.height() - 1), qRgb(0, 0, 0)));
    }
}

// The modifiers are part of the case because Qt reports the keypad's Enter with KeypadModifier.
struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int slot; ///< the done button that holds the focus
};

void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.name;
}

class KeyPressTest : public PlayTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyPressTest, PressesTheFocusedDoneButtonAsAClickDoes) {
    const KeyCase& c = GetParam();
    // Puts a text on the board first, so that a key press which wrongly cleared it would show.
    act(Act::Cell, 2);
    // Focus starts on the first done button, so slot 4 takes three Tabs and slot 1 none. The focus
    // widget is asked for anew each time, as every Tab moves it.
    for (int slot = 1; slot < c.slot; ++slot)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* const button = &widget(doneButtonId(c.slot));
    ASSERT_EQ(QApplication::focusWidget(), button);
    QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers);
    expectState(2, uncovered({c.slot}));
    EXPECT_EQ(QApplication::focusWidget(), button);
    // A second press must leave the cell open and not toggle it back.
    QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers);
    expectState(2, uncovered({c.slot}));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyPressTest,
    ::testing::Values(KeyCase{"SpaceOnC1", Qt::Key_Space, Qt::NoModifier, 1},
                      KeyCase{"ReturnOnC1", Qt::Key_Return, Qt::NoModifier, 1},
                      KeyCase{"KeypadEnterOnC1", Qt::Key_Enter, Qt::KeypadModifier, 1},
                      KeyCase{"SpaceOnC4", Qt::Key_Space, Qt::NoModifier, 4},
                      KeyCase{"ReturnOnC6", Qt::Key_Return, Qt::NoModifier, 6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayTest, FocusStaysOnTheDoneButtonThatHeldIt) {
    // Three Tabs lead from button 1 to button 4.
    for (int tab = 0; tab < 3; ++tab)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* const c4 = &widget(doneButtonId(4));
    ASSERT_EQ(QApplication::focusWidget(), c4);
    QTest::keyClick(c4, Qt::Key_Space); // uncovers cell 4, so that a piece can be clicked
    ASSERT_TRUE(pieceShown(4));

    const QRect panel(widget(id::Frame1).mapTo(&window(), QPoint(0, 0)), widget(id::Frame1).size());
    const QPoint heading = widget(id::Label1).mapTo(&window(), QPoint(100, 20));
    // The points are worked out once, before any click; the names only label the traces.
    const struct {
        const char* name;
        QPoint point;
    } targets[] = {
        {"tile", centreOf(tileId(2))},
        {"board", centreOf(id::L7)},
        {"heading", heading},
        {"panel's empty area", QPoint(panel.left() + 6, panel.center().y())},
        {"help mark", centreOf(id::Label3)},
        {"credit line", centreOf(id::Label2)},
        {"uncovered piece", centreOf(pieceId(4))},
        {"bare client area", QPoint(3, 3)},
    };
    // Has to exist before the loop, because the click on the help mark doesn't return until its
    // box is closed.
    ModalCatcher catcher([](QMessageBox& box) { box.accept(); });
    for (const auto& target : targets) {
        SCOPED_TRACE(target.name);
        clickAt(target.point);
        // The window remembers its focus child even while inactive, so this holds before the
        // reactivation below. QApplication::focusWidget() is null while no window is active and
        // can be checked only afterwards.
        EXPECT_EQ(window().focusWidget(), c4);
        // The offscreen platform gives the activation back to no window when a box closes;
        // a window manager gives it back to the box's owner.
        if (!window().isActiveWindow()) {
            window().activateWindow();
            QApplication::processEvents();
        }
        EXPECT_EQ(QApplication::focusWidget(), c4);
    }
    // One box for the eight targets, so none of the other clicks may open any.
    EXPECT_EQ(catcher.boxesSeen(), 1) << "the help mark opened its box";
    EXPECT_TRUE(errors.empty());
}

} // namespace
} // namespace game_window::testing
