// A long game of seeded random clicks and keys through the window, checked after every step:
// tile N and piece N are never shown at once and exactly one of them is, the board shows blank
// or one of the six task texts, no error is raised and every reference taken is released.
//
// Clicks find their control the way the window does (the top visible child at the point), then
// go straight to that widget, so that the run paints nothing and needs no event loop.
#include "forms/object.h"
#include "game_fixture.h"
#include "game_window/texts.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <array>
#include <iostream>
#include <random>

namespace game_window::testing {
namespace {

enum class Step {
    ClickTile,
    ClickDoneButton,
    ClickBoard,
    ClickHeading,
    ClickHelpMark,
    ClickAnywhere,
    Tab,
    BackTab,
    Space,
    Return,
};

class LongRunTest : public GameFixture {
protected:
    /// Opens a new game and takes its resting state: all covered, a blank board, focus on C1.
    void newGame() {
        ASSERT_NE(loadAndShow(), nullptr);
        // A pressed button repaints at once, which would be most of the run's time; the pixels
        // are not what this run looks at.
        window().setUpdatesEnabled(false);
        m_uncovered.fill(false);
        m_board = QStringLiteral("  ");
        m_focus = 1;
        m_resting = forms::liveReferences();
        checkState("new game");
    }

    /// Plays one step of kind `step` and updates what the game must show next.
    void play(Step step) {
        switch (step) {
        case Step::ClickTile:
            click(randomPointIn(tileId(pick6())));
            break;
        case Step::ClickDoneButton:
            click(randomPointIn(doneButtonId(pick6())));
            break;
        case Step::ClickBoard:
            click(randomPointIn(id::L7));
            break;
        case Step::ClickHeading:
            click(randomPointIn(id::Label1));
            break;
        case Step::ClickHelpMark:
            click(randomPointIn(id::Label3));
            break;
        case Step::ClickAnywhere:
            click(QPoint(pick(0, window().width() - 1), pick(0, window().height() - 1)));
            break;
        case Step::Tab:
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            m_focus = m_focus % kSlotCount + 1;
            break;
        case Step::BackTab:
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            m_focus = (m_focus + kSlotCount - 2) % kSlotCount + 1;
            break;
        case Step::Space:
        case Step::Return:
            QTest::keyClick(QApplication::focusWidget(),
                            step == Step::Space ? Qt::Key_Space : Qt::Key_Return);
            m_uncovered[m_focus - 1] = true;
            break;
        }
    }

    void checkState(const char* after) {
        ASSERT_TRUE(errors.empty()) << after << ": " << errors.front().message();
        ASSERT_EQ(forms::liveReferences(), m_resting) << after;
        for (int slot = 1; slot <= kSlotCount; ++slot) {
            const bool tile = tileShown(slot);
            const bool piece = pieceShown(slot);
            ASSERT_NE(tile, piece) << after << ": slot " << slot;
            ASSERT_EQ(piece, m_uncovered[slot - 1]) << after << ": slot " << slot;
            ASSERT_EQ(widget(tileId(slot)).isHidden(), !tile) << after << ": slot " << slot;
            ASSERT_EQ(widget(pieceId(slot)).isHidden(), !piece) << after << ": slot " << slot;
        }
        const QString board = boardText();
        bool known = board == QStringLiteral("  ");
        for (int slot = 1; slot <= kSlotCount && !known; ++slot)
            known = board == taskText(slot);
        ASSERT_TRUE(known) << after << ": board shows " << board.toStdString();
        ASSERT_EQ(board, m_board) << after;
        ASSERT_EQ(QApplication::focusWidget(), &widget(doneButtonId(m_focus))) << after;
    }

    std::mt19937& random() { return m_random; }
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    int pick6() { return pick(1, kSlotCount); }

    bool helpAllowed = false; ///< otherwise a click that lands on the help mark is not made
    int helpClicks = 0;
    int helpBoxes = 0;

private:
    QPoint randomPointIn(ControlId id) {
        const QWidget& w = widget(id);
        return w.mapTo(&window(), QPoint(pick(0, w.width() - 1), pick(0, w.height() - 1)));
    }

    // The control the window would hand the click to, or none: the window itself.
    void click(QPoint pos) {
        QWidget* target = window().childAt(pos);
        if (!target)
            target = &window();
        if (target == &widget(id::Label3)) {
            if (!helpAllowed)
                return;
            ++helpClicks;
            closeTheBoxWhenItShows();
        }
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&window(), pos));
        if (target == &widget(id::Label3)) {
            // Offscreen has no window manager to hand the activation back once the box has
            // gone; the window then gives the focus back to the button that had it.
            window().activateWindow();
            QApplication::processEvents();
        }
        for (int slot = 1; slot <= kSlotCount; ++slot) {
            if (target == &widget(tileId(slot))) {
                m_board = taskText(slot);
            } else if (target == &widget(doneButtonId(slot))) {
                m_uncovered[slot - 1] = true;
                m_focus = slot; // a click on a button gives it the focus
            }
        }
    }

    // The help box waits in its own event loop; close it from there, with a watchdog in case it
    // never comes.
    void closeTheBoxWhenItShows() {
        QTimer::singleShot(0, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++helpBoxes;
                box->button(QMessageBox::Ok)->click();
            }
        });
        QTimer::singleShot(5000, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "the help box was not closed";
                modal->close();
            }
        });
    }

    std::mt19937 m_random{20240101};
    std::array<bool, kSlotCount> m_uncovered{};
    QString m_board;
    int m_focus = 1;
    std::size_t m_resting = 0;
};

// How often each step comes, out of 100. The help mark opens a modal box that waits in its own
// event loop, so it has a short run of its own.
struct Weighted {
    Step step;
    int weight;
};
constexpr std::array<Weighted, 9> kMix{{
    {Step::ClickTile, 30},
    {Step::ClickDoneButton, 15},
    {Step::ClickBoard, 5},
    {Step::ClickHeading, 5},
    {Step::ClickAnywhere, 10},
    {Step::Tab, 12},
    {Step::BackTab, 8},
    {Step::Space, 8},
    {Step::Return, 7},
}};

Step drawStep(std::mt19937& random) {
    int roll = std::uniform_int_distribution<int>(0, 99)(random);
    for (const Weighted& w : kMix) {
        if (roll < w.weight)
            return w.step;
        roll -= w.weight;
    }
    return Step::ClickTile;
}

TEST_F(LongRunTest, HundredThousandRandomStepsKeepEveryCellAndTheBoardConsistent) {
    constexpr int kSteps = 100'000;
    constexpr int kGameLength = 500; // a new game now and then, so pieces go on being uncovered
    QElapsedTimer clock;
    clock.start();
    for (int step = 0; step < kSteps; ++step) {
        if (step % kGameLength == 0) {
            newGame();
            if (HasFatalFailure())
                return;
        }
        play(drawStep(random()));
        checkState(std::to_string(step).c_str());
        if (HasFatalFailure()) {
            ADD_FAILURE() << "at step " << step;
            return;
        }
    }
    std::cout << "[          ] " << kSteps << " steps in " << clock.elapsed() << " ms\n";
}

TEST_F(LongRunTest, HelpMarkClicksAmongTheOthersChangeNothing) {
    helpAllowed = true;
    newGame();
    ASSERT_FALSE(HasFatalFailure());
    for (int step = 0; step < 400; ++step) {
        const Step next = step % 8 == 0 ? Step::ClickHelpMark : drawStep(random());
        play(next);
        checkState(std::to_string(step).c_str());
        ASSERT_FALSE(HasFatalFailure()) << "at step " << step;
    }
    EXPECT_GE(helpClicks, 50);
    EXPECT_EQ(helpBoxes, helpClicks) << "each click on the help mark showed one box";
}

} // namespace
} // namespace game_window::testing
