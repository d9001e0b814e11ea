// The window as it draws itself and as it takes clicks: pixels probed at points worked out from
// the layout in twips, and clicks sent through the window so that Qt hit-tests them.
#include "game_fixture.h"
#include "modal_catcher.h"

#include <QFont>
#include <QPushButton>
#include <array>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace game_window::testing {
namespace {

constexpr QRgb kBackground = qRgb(1, 0, 66);
// Navy and the window's background are both dark blues that differ chiefly in the blue channel,
// 128 against 66. That difference is what lets a probe tell a tile from bare window.
constexpr QRgb kNavy = qRgb(0, 0, 128);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kBorder = qRgb(0, 0, 0); // the fixed single border, drawn flat

// The layout in twips: the picture grid, the panel and what lies in it, the corner labels.
constexpr std::array<int, 2> kColumnLeft{600, 4320};
// Rows start 2520 twips apart and cells are 2505 high, which leaves 15 twips, one pixel, between
// rows. Columns start 3720 apart against a width of 3750, so neighbours overlap by 30 twips, two
// pixels.
constexpr std::array<int, 3> kRowTop{240, 2760, 5280};
constexpr int kCellWidth = 3750;
constexpr int kCellHeight = 2505;
// Neither panel offset is a multiple of 15 twips, so the panel's edges fall between pixels: 8570 /
// 15 = 571.33 gives column 571, and 170 / 15 = 11.33 gives row 11.
constexpr int kPanelLeft = 8570;
constexpr int kPanelTop = 170;
constexpr std::array<int, 2> kButtonColumnLeft{240, 3120};
// The button columns are 2880 twips apart and the rows 1560, each 15 less than the button's size,
// so neighbouring buttons share a strip one pixel wide.
constexpr std::array<int, 3> kButtonRowTop{2520, 4080, 5640};
constexpr int kButtonWidth = 2895;
constexpr int kButtonHeight = 1575;

// Slots run from 1 to 6, left to right and then down. Slot 4 gives (4 - 1) % 2 = 1 and (4 - 1) / 2
// = 1: right column, middle row.
QRect cellRect(int slot) {
    return pixelRect(kColumnLeft[(slot - 1) % 2], kRowTop[(slot - 1) / 2], kCellWidth, kCellHeight);
}
// Adds the panel's offset while still in twips, so that the fractions are rounded once, on the
// final edge: 8570 + 240 = 8810 twips is 587.33 pixels and becomes column 587.
QRect inPanel(int left, int top, int width, int height) {
    return pixelRect(kPanelLeft + left, kPanelTop + top, width, height);
}
// Buttons are numbered like the cells, two to a row: slot 5 takes the left column and the third
// row, at 240, 5640 within the panel.
QRect buttonRect(int slot) {
    return inPanel(kButtonColumnLeft[(slot - 1) % 2], kButtonRowTop[(slot - 1) / 2], kButtonWidth,
                   kButtonHeight);
}
const QRect kPanel = pixelRect(kPanelLeft, kPanelTop, 6270, 7630);
const QRect kHeading = inPanel(240, 240, 5800, 2175);
// The board shares the heading's left edge and width, and both end 2415 twips down the panel (840
// + 1575 and 240 + 2175). It can therefore hide all of the heading but the top 600 twips.
const QRect kBoard = inPanel(240, 840, 5800, 1575);
const QRect kHelpMark = pixelRect(13860, 7800, 975, 495);
const QRect kCreditLine = pixelRect(480, 7965, 13455, 375);
// The first column of each row's overlap strip: the right-hand cells' left edge.
const int kTileStripLeft = forms::pixelEdge(kColumnLeft[1]);

// A child's own geometry is relative to its parent. Mapping the top left corner to the window
// makes controls inside the panel comparable with those outside it.
QRect rectInWindow(const QWidget& widget) {
    return QRect(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size());
}

// Where a label's text lies: the pixels of `area` that differ from the label's back colour.
QRect inkBounds(const QImage& image, QRect area, QRgb back) {
    // Starts as an invalid rectangle and grows by one pixel at a time, so an area without ink
    // returns a rectangle whose isValid() is false. The tests use that to prove a blank field.
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (!colourNear(image.pixel(x, y), back, 40))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

class WindowLookTest : public GameFixture {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the window
    // without checking it again.
    void SetUp() override { ASSERT_NE(loadAndShow(), nullptr); }

    // Clicks the button object itself, with no hit test, so it works wherever the button lies. The
    // cast needs the control to be a QPushButton; pending events are then handled before the
    // caller grabs the window.
    void pressDone(int slot) {
        static_cast<QPushButton&>(widget(doneButtonId(slot))).click();
        QApplication::processEvents();
    }
};

TEST_F(WindowLookTest, ClientAreaIsFixedAndTheTitleBarHasOnlyACloseBox) {
    // Equal size, minimum and maximum are what leave the user nothing to resize.
    EXPECT_EQ(window().size(), QSize(1031, 567));
    EXPECT_EQ(window().minimumSize(), QSize(1031, 567));
    EXPECT_EQ(window().maximumSize(), QSize(1031, 567));
    const Qt::WindowFlags flags = window().windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Pomvarel!"));
}

TEST_F(WindowLookTest, EveryControlStandsAtItsRectangleWithEdgesRounded) {
    std::vector<std::pair<ControlId, QRect>> expected{
        {id::Frame1, kPanel},    {id::L7, kBoard},          {id::Label1, kHeading},
        {id::Label3, kHelpMark}, {id::Label2, kCreditLine},
    };
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        expected.emplace_back(doneButtonId(slot), buttonRect(slot));
        expected.emplace_back(tileId(slot), cellRect(slot));
        expected.emplace_back(pieceId(slot), cellRect(slot));
    }
    // Compares in window coordinates, since some of these controls lie within the panel and others
    // beside it.
    for (const auto& [id, rect] : expected)
        EXPECT_EQ(rectInWindow(widget(id)), rect) << widget(id).objectName().toStdString();
    // Rounded edges, not sizes: the cells are 250 x 167 and the rows 1 pixel apart.
    EXPECT_EQ(cellRect(1), QRect(40, 16, 250, 167));
    // Column 4320 / 15 = 288 and row 2760 / 15 = 184. Cell 1 covers columns 40 to 289, so this
    // cell starts two columns before that one ends.
    EXPECT_EQ(cellRect(4), QRect(288, 184, 250, 167));
}

TEST_F(WindowLookTest, GapsBetweenTheGridRowsShowTheBackgroundInEveryState) {
    // Cell 1 covers rows 16 to 182 and cell 3 rows 184 to 350, so the gaps to probe are rows 183
    // and 351.
    const std::array<int, 2> gapRows{cellRect(1).bottom() + 1, cellRect(3).bottom() + 1};
    const int gridLeft = cellRect(1).left();
    const int gridRight = cellRect(2).right();
    // The lists add up, for the window is not reset between rounds: first no slot is done, then 1
    // and 4, and after the last round all six. Gaps are thus seen between tiles, between pieces
    // and between a mixture of both.
    for (const std::vector<int>& done : {std::vector<int>{}, {1, 4}, {2, 3, 5, 6}}) {
        for (int slot : done)
            pressDone(slot);
        const QImage image = grabWindow();
        for (int y : gapRows) {
            // An assertion, not an expectation, so that a covered gap reports its first wrong
            // pixel instead of some five hundred.
            for (int x = gridLeft; x <= gridRight; ++x)
                ASSERT_TRUE(colourNear(image.pixel(x, y), kBackground)) << x << ", " << y;
            // One pixel high: the rows above and below it belong to the cells.
            EXPECT_FALSE(colourNear(image.pixel(gridLeft, y - 1), kBackground)) << y;
            EXPECT_FALSE(colourNear(image.pixel(gridLeft, y + 1), kBackground)) << y;
        }
    }
}

class OverlapStripTest : public WindowLookTest, public ::testing::WithParamInterface<int> {};

// In each row the right-hand cell begins two pixels before the left-hand one ends. Which control
// is on top shows in the border's column: the upper one's border is on its own side.
TEST_P(OverlapStripTest, ShowsTheRightTileThenTheLeftTileThenTheRightPiece) {
    // Row 0 holds slots 1 and 2, row 1 slots 3 and 4, row 2 slots 5 and 6.
    const int row = GetParam();
    const int left = 2 * row + 1;
    const int right = left + 1;
    const int y = cellRect(left).center().y();
    const int x = kTileStripLeft;
    // Checks the geometry that the probes rest on: the left cell's last column is 289 and the
    // strip starts at 288, so the strip is exactly columns x and x + 1.
    ASSERT_EQ(cellRect(left).right(), x + 1);

    QImage image = grabWindow();
    // If the right-hand control is on top, the strip reads border, then inside. With the left-hand
    // one on top it reads inside, then border. Two probes are enough to tell the two cases apart.
    EXPECT_TRUE(colourNear(image.pixel(x, y), kBorder)) << "right-hand tile's left border";
    EXPECT_TRUE(colourNear(image.pixel(x + 1, y), kNavy)) << "right-hand tile's inside";

    pressDone(left); // the left-hand tile goes; the right-hand one still lies over the strip
    image = grabWindow();
    EXPECT_TRUE(colourNear(image.pixel(x, y), kBorder));
    EXPECT_TRUE(colourNear(image.pixel(x + 1, y), kNavy));

    pressDone(right);
    // Both tiles must be gone before the next probes, or a tile's border could be taken for the
    // piece's.
    ASSERT_TRUE(tileShown(left) == false && tileShown(right) == false);
    image = grabWindow();
    EXPECT_TRUE(colourNear(image.pixel(x, y), kBorder)) << "right-hand piece's left border";
    const QImage picture = storedPicture(right);
    ASSERT_FALSE(picture.isNull());
    const QRect inner = cellRect(right).adjusted(1, 1, -1, -1);
    // Repeats the stretching on the test's side: a cell of 250 x 167 less its border leaves 248 x
    // 165. Column x + 1 of the window is column 0 of this image, hence the y taken relative to
    // inner.
    const QImage shown =
        picture.scaled(inner.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The wider tolerance allows for small differences between this scaling and the one done when
    // the window is painted.
    EXPECT_TRUE(colourNear(image.pixel(x + 1, y), shown.pixel(0, y - inner.top()), 12))
        << "the right-hand piece's first column";
}

TEST_P(OverlapStripTest, ShowsTheLeftTileOverTheRightPiece) {
    const int row = GetParam();
    const int left = 2 * row + 1;
    const int y = cellRect(left).center().y();
    // Finishing the right-hand slot alone leaves the left tile beside an uncovered piece. The tile
    // must win although its slot number is lower, so tiles lie above pieces whatever their order.
    pressDone(left + 1);
    const QImage image = grabWindow();
    EXPECT_TRUE(colourNear(image.pixel(kTileStripLeft, y), kNavy)) << "left-hand tile's inside";
    EXPECT_TRUE(colourNear(image.pixel(kTileStripLeft + 1, y), kBorder))
        << "left-hand tile's right border";
}

// Turns the zero-based row into a readable name, Row1 to Row3. GoogleTest accepts letters, digits
// and underscores here and needs the names to be unique.
INSTANTIATE_TEST_SUITE_P(Rows, OverlapStripTest, ::testing::Values(0, 1, 2),
                         [](const auto& info) { return "Row" + std::to_string(info.param + 1); });

TEST_F(WindowLookTest, HeadingShowsOnlyAsAStripAboveTheBoard) {
    const QImage image = grabWindow();
    // The heading starts at row 27 and the board at row 67, so rows 27 to 66 remain visible.
    const int stripBottom = kBoard.top() - 1;
    ASSERT_EQ(stripBottom - kHeading.top() + 1, 40) << "600 twips";
    for (int x = kHeading.left(); x <= kHeading.right(); ++x)
        ASSERT_TRUE(colourNear(image.pixel(x, kHeading.top()), kBorder)) << "top border " << x;
    for (int y = kHeading.top(); y <= stripBottom; ++y) {
        ASSERT_TRUE(colourNear(image.pixel(kHeading.left(), y), kBorder)) << "left border " << y;
        ASSERT_TRUE(colourNear(image.pixel(kHeading.right(), y), kBorder)) << "right border " << y;
    }
    // These two probes sit in opposite corners of the strip, just inside the border, where the
    // centred word does not reach.
    EXPECT_TRUE(colourNear(image.pixel(kHeading.left() + 2, kHeading.top() + 2), kWhite));
    EXPECT_TRUE(colourNear(image.pixel(kHeading.right() - 2, stripBottom), kWhite));

    // From the board's top edge down the board covers the heading: not one white pixel.
    for (int y = kBoard.top(); y <= kHeading.bottom(); ++y)
        for (int x = kHeading.left(); x <= kHeading.right(); ++x)
            ASSERT_FALSE(colourNear(image.pixel(x, y), kWhite, 60)) << x << ", " << y;
    // The blank board: an empty navy field inside its border.
    EXPECT_FALSE(inkBounds(image, kBoard.adjusted(1, 1, -1, -1), kNavy).isValid());
    EXPECT_TRUE(colourNear(image.pixel(kBoard.center().x(), kBoard.top()), kBorder));
    EXPECT_TRUE(colourNear(image.pixel(kBoard.center().x(), kBoard.bottom()), kBorder));
}

TEST_F(WindowLookTest, HeadingWordShowsWholeCentredInTheStrip) {
    QWidget& heading = widget(id::Label1);
    // The heading on its own, with nothing over it, and the same place in the window.
    const QImage alone = heading.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The border is cut off first, since its black would count as ink and stretch the bounds to
    // the whole label.
    const QRect own = inkBounds(alone, alone.rect().adjusted(1, 1, -1, -1), kWhite);
    ASSERT_TRUE(own.isValid()) << "the heading shows its word";
    const int stripHeight = kBoard.top() - kHeading.top();
    EXPECT_GE(own.top(), 1);
    // Measured on the label alone, where the board cannot hide the word's lower part. Checked in
    // the window only, a word cut off by the board would go unnoticed.
    EXPECT_LT(own.bottom(), stripHeight) << "the word, underline too, lies above the board";
    EXPECT_NEAR(own.center().x(), alone.width() / 2, 3) << "centred across the label";

    const QImage image = grabWindow();
    const QRect strip(kHeading.left() + 1, kHeading.top() + 1, kHeading.width() - 2,
                      stripHeight - 1);
    // Equal bounds after shifting to window coordinates show that nothing lies over the word: a
    // covering control would shrink the ink or add to it.
    EXPECT_EQ(inkBounds(image, strip, kWhite), own.translated(kHeading.topLeft()));
}

TEST_F(WindowLookTest, HelpMarkShowsWholeOverTheEndOfTheCreditLine) {
    const QImage image = grabWindow();
    ASSERT_EQ(kHelpMark, QRect(924, 520, 65, 33));
    for (int x = kHelpMark.left(); x <= kHelpMark.right(); ++x) {
        ASSERT_TRUE(colourNear(image.pixel(x, kHelpMark.top()), kBorder)) << "top " << x;
        ASSERT_TRUE(colourNear(image.pixel(x, kHelpMark.bottom()), kBorder)) << "bottom " << x;
    }
    for (int y = kHelpMark.top(); y <= kHelpMark.bottom(); ++y) {
        ASSERT_TRUE(colourNear(image.pixel(kHelpMark.left(), y), kBorder)) << "left " << y;
        ASSERT_TRUE(colourNear(image.pixel(kHelpMark.right(), y), kBorder)) << "right " << y;
    }
    // The 75 twips the two share: the help mark's navy, not the credit line.
    const QRect shared = kHelpMark.intersected(kCreditLine);
    // The help mark ends at row 552 and the credit line at row 555, the credit line at column 928.
    // They share columns 924 to 928 and rows 531 to 552.
    ASSERT_EQ(shared, QRect(924, 531, 5, 22));
    // Leaves out the shared area's left column and bottom row, which belong to the help mark's
    // black border.
    for (int y = shared.top(); y < shared.bottom(); ++y)
        for (int x = shared.left() + 1; x <= shared.right(); ++x)
            ASSERT_TRUE(colourNear(image.pixel(x, y), kNavy)) << x << ", " << y;
    // Left of the help mark and below it the credit line shows.
    const QRgb credit = static_cast<forms::LabelWidget&>(widget(id::Label2)).backColour().rgb();
    EXPECT_TRUE(colourNear(image.pixel(kHelpMark.left() - 1, shared.center().y()), credit));
    EXPECT_TRUE(colourNear(image.pixel(kCreditLine.right(), kCreditLine.bottom()), credit));
    // And the help mark's "?" is white inside it.
    EXPECT_TRUE(inkBounds(image, kHelpMark.adjusted(1, 1, -1, -1), kNavy).isValid());
}

TEST_F(WindowLookTest, DoneButtonsLieInsideThePanelAndClearOfTheBoard) {
    // geometry() is relative to the parent, so these comparisons hold as long as buttons, board
    // and heading are direct children of the panel. The inset of two pixels keeps the buttons off
    // the panel's frame.
    const QRect panelInside = widget(id::Frame1).rect().adjusted(2, 2, -2, -2);
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const QRect button = widget(doneButtonId(slot)).geometry();
        EXPECT_TRUE(panelInside.contains(button)) << slot;
        EXPECT_FALSE(button.intersects(widget(id::L7).geometry())) << slot;
        EXPECT_FALSE(button.intersects(widget(id::Label1).geometry())) << slot;
        EXPECT_TRUE(widget(doneButtonId(slot)).isVisible()) << slot;
    }
    // The board's bottom border is whole right across, above the first row of buttons.
    const QImage image = grabWindow();
    for (int x = kBoard.left(); x <= kBoard.right(); ++x)
        ASSERT_TRUE(colourNear(image.pixel(x, kBoard.bottom()), kBorder)) << x;
}

TEST_F(WindowLookTest, TilesShowTheirDigitWhiteOnNavyCentredInABorder) {
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        SCOPED_TRACE(slot);
        auto& tile = static_cast<forms::LabelWidget&>(widget(tileId(slot)));
        EXPECT_EQ(tile.caption(), QString::number(slot));
        EXPECT_EQ(tile.backColour().rgb(), kNavy);
        EXPECT_EQ(tile.foreColour().rgb(), kWhite);
        const QImage image = tile.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(colourNear(image.pixel(0, 0), kBorder));
        EXPECT_TRUE(colourNear(image.pixel(image.width() - 1, image.height() - 1), kBorder));
        EXPECT_TRUE(colourNear(image.pixel(1, 1), kNavy));
        // Again without the border, so the bounds are those of the digit itself and can be held
        // against the label's centre.
        const QRect digit = inkBounds(image, image.rect().adjusted(1, 1, -1, -1), kNavy);
        ASSERT_TRUE(digit.isValid());
        EXPECT_NEAR(digit.center().x(), image.width() / 2, 3);
        EXPECT_GT(digit.height(), 60) << "a digit of 133-pixel type";
        EXPECT_TRUE(image.rect().adjusted(1, 1, -1, -1).contains(digit));
    }
}

struct FontCase {
    ControlId id;
    int pixelSize;
    QFont::Weight weight;
    bool italic;
    bool underline;
};

TEST_F(WindowLookTest, FontsAreTheStoredOnes) {
    std::vector<FontCase> cases{
        {id::Label3, 25, QFont::Bold, false, false},
        {id::Label2, 13, QFont::Normal, false, false},
        {id::L7, 24, QFont::Normal, false, false},
        {id::Label1, 24, QFont::Bold, true, true},
    };
    // Slots share one font per kind of control, so the loop adds twelve cases to the four single
    // controls.
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        cases.push_back({tileId(slot), 133, QFont::Bold, false, false});
        cases.push_back({doneButtonId(slot), 21, QFont::Bold, true, false});
    }
    for (const FontCase& c : cases) {
        const QFont font = widget(c.id).font();
        SCOPED_TRACE(widget(c.id).objectName().toStdString());
        EXPECT_EQ(font.family(), QStringLiteral("Times New Roman"));
        EXPECT_EQ(font.pixelSize(), c.pixelSize);
        EXPECT_EQ(font.weight(), c.weight);
        EXPECT_EQ(font.italic(), c.italic);
        EXPECT_EQ(font.underline(), c.underline);
        EXPECT_FALSE(font.strikeOut());
    }
}

// --- Which control a click at a point reaches. ---

class HitTest : public WindowLookTest {};

class TileStripClickTest : public HitTest, public ::testing::WithParamInterface<int> {};

TEST_P(TileStripClickTest, ReachesTheRightTileThenTheLeftTileThenNothing) {
    const int left = 2 * GetParam() + 1;
    const int right = left + 1;
    // Must lie in a row not under test, so that its tile is still up and clickable at every step:
    // tile 3 for the first row, tile 1 for the other two.
    const int other = left == 1 ? 3 : 1; // puts something else on the board before each click
    const int y = cellRect(left).center().y();
    // Both columns of the strip are tried, as a control on top that was one pixel too narrow would
    // fail in one of them only.
    for (int x : {kTileStripLeft, kTileStripLeft + 1}) {
        clickAt(centreOf(tileId(other)));
        clickAt(QPoint(x, y));
        EXPECT_EQ(boardText(), taskText(right)) << x;
    }
    clickAt(centreOf(doneButtonId(right)));
    for (int x : {kTileStripLeft, kTileStripLeft + 1}) {
        // Without this click the board could still show the expected text from the round before,
        // and a click that reached nothing would pass.
        clickAt(centreOf(tileId(other)));
        clickAt(QPoint(x, y));
        EXPECT_EQ(boardText(), taskText(left)) << x;
    }
    clickAt(centreOf(doneButtonId(left)));
    // With both tiles of the row gone, the board is set to another task and has to keep it through
    // two clicks on the pieces.
    clickAt(centreOf(tileId(other)));
    clickAt(QPoint(kTileStripLeft, y));
    clickAt(QPoint(kTileStripLeft + 1, y));
    EXPECT_EQ(boardText(), taskText(other)) << "pieces take no clicks";
    EXPECT_TRUE(errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, TileStripClickTest, ::testing::Values(0, 1, 2),
                         [](const auto& info) { return "Row" + std::to_string(info.param + 1); });

struct ButtonStripCase {
    const char* name;
    int lower;   ///< the slot whose button lies beneath
    int upper;   ///< the slot whose button lies on top
    bool column; ///< a strip along the upper button's left edge, else along its top edge
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of the struct's raw bytes.
void PrintTo(const ButtonStripCase& c, std::ostream* out) {
    *out << c.name;
}

class ButtonStripClickTest : public HitTest,
                             public ::testing::WithParamInterface<ButtonStripCase> {};

TEST_P(ButtonStripClickTest, RaisesOnlyTheButtonOfTheHigherSlot) {
    const ButtonStripCase& c = GetParam();
    const QRect upper = buttonRect(c.upper);
    const QRect lower = buttonRect(c.lower);
    // For C2OverC1 the point lies in column 779, the last column of button 1 and the first of
    // button 2. For C3OverC1 it lies in row 283, shared in the same way from top to bottom.
    const QPoint point = c.column ? QPoint(upper.left(), upper.center().y())
                                  : QPoint(upper.center().x(), upper.top());
    ASSERT_TRUE(lower.contains(point) && upper.contains(point));
    ASSERT_EQ(c.column ? lower.right() : lower.bottom(), c.column ? point.x() : point.y())
        << "a strip one pixel wide";
    clickAt(point);
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        // One click must swap tile for piece in the upper button's slot and leave the other five
        // alone, so a click that reached both buttons fails here.
        EXPECT_EQ(pieceShown(slot), slot == c.upper) << slot;
        EXPECT_EQ(tileShown(slot), slot != c.upper) << slot;
    }
    EXPECT_EQ(QApplication::focusWidget(), &widget(doneButtonId(c.upper)));
}

INSTANTIATE_TEST_SUITE_P(Strips, ButtonStripClickTest,
                         ::testing::Values(ButtonStripCase{"C2OverC1", 1, 2, true},
                                           ButtonStripCase{"C4OverC3", 3, 4, true},
                                           ButtonStripCase{"C6OverC5", 5, 6, true},
                                           ButtonStripCase{"C3OverC1", 1, 3, false},
                                           ButtonStripCase{"C4OverC2", 2, 4, false},
                                           ButtonStripCase{"C5OverC3", 3, 5, false},
                                           ButtonStripCase{"C6OverC4", 4, 6, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HitTest, HelpMarkTakesAClickOverTheCreditLine) {
    // The centre of the shared area, (926, 541), lies within both controls, so the result depends
    // on which one is on top.
    const QPoint point = kHelpMark.intersected(kCreditLine).center();
    // Has to exist before the click, so that a message box opened by it meets a callback that
    // accepts it.
    ModalCatcher catcher([](QMessageBox& box) { box.accept(); });
    clickAt(point);
    EXPECT_EQ(catcher.boxesSeen(), 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(HitTest, ClicksWhereNoHandlerListensChangeNothing) {
    // Gives the window a state worth keeping: a text on the board and slot 1 uncovered. On a fresh
    // window a stray reset to blank could pass unseen.
    clickAt(centreOf(tileId(3)));
    clickAt(centreOf(doneButtonId(1)));
    ASSERT_TRUE(pieceShown(1));
    const QString board = boardText();
    const struct {
        const char* name;
        QPoint point;
    } targets[] = {
        {"credit line", QPoint(kCreditLine.left() + 5, kCreditLine.center().y())},
        {"bare client area", QPoint(5, 5)},
        {"gap between grid rows", QPoint(cellRect(1).center().x(), cellRect(1).bottom() + 1)},
        {"between grid and panel", QPoint(cellRect(2).right() + 10, 200)},
        {"panel's empty area", QPoint(kPanel.left() + 6, kPanel.center().y())},
        {"heading", QPoint(kHeading.center().x(), kHeading.top() + 30)},
        {"board", kBoard.center()},
        {"uncovered piece", cellRect(1).center()},
    };
    ModalCatcher catcher([](QMessageBox& box) { box.accept(); });
    // Clicks add up over the targets without a reset, and the trace names the first one that
    // changed something.
    for (const auto& target : targets) {
        SCOPED_TRACE(target.name);
        clickAt(target.point);
        EXPECT_EQ(boardText(), board);
        for (int slot = 1; slot <= kSlotCount; ++slot) {
            EXPECT_EQ(tileShown(slot), slot != 1) << slot;
            EXPECT_EQ(pieceShown(slot), slot == 1) << slot;
        }
    }
    EXPECT_EQ(catcher.boxesSeen(), 0);
    EXPECT_TRUE(errors.empty());
}

} // namespace
} // namespace game_window::testing
