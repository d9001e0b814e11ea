// The entry routine's run of the game, in this process: forms::runProject makes its own
// QApplication, so this binary has no application of its own. A watcher that every new
// application installs reads and closes each message box and drives the window once it shows.
#include "forms/call_probe.h"
#include "forms/control.h"
#include "forms/entry.h"
#include "forms/form.h"
#include "forms/form_window.h"
#include "forms/global.h"
#include "forms/runtime.h"
#include "game_window/control_ids.h"
#include "game_window/game_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <vector>

namespace game_window::testing {
namespace {

// A copy of what a box showed, since the box itself is gone by the time runProject returns and the
// test looks.
struct SeenBox {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
    // Counts every button, so an extra one that isn't a standard button shows up here and not in
    // `buttons`.
    int buttonCount = 0;
    bool windowVisible = false; ///< the start-up window, while the box showed
    bool answered = false;      ///< still open, waiting, when the watcher came to close it
};

// Installed on the application, so its filter sees the events of every object in it. It records
// and then closes each box, and hands the shown window to the test's callback. The lists and
// counters outlive the application and are read after the run.
class Watcher : public QObject {
public:
    /// Runs once the start-up window has shown, from the event loop.
    std::function<void(forms::Form&)> onWindowShown;
    std::vector<SeenBox> boxes;
    // Counts Show events, so 0 proves that the window never appeared, not even briefly.
    int windowShows = 0;
    // Kept apart from the exit code: the watchdog's 99 is non-zero and would pass for the failure
    // code that the error tests expect.
    bool watchdogFired = false;

    // Only rearms the flag; the first event through the filter starts the timer, so every
    // application gets its own watchdog.
    void attach(QCoreApplication& application) {
        application.installEventFilter(this);
        m_watchdogStarted = false;
    }

protected:
    // Watches without consuming: every path returns false, so the events still reach their
    // objects. They pass here before the object handles them, which is why the reactions are
    // deferred with zero timers.
    bool eventFilter(QObject* object, QEvent* event) override {
        if (!m_watchdogStarted) {
            m_watchdogStarted = true;
            // A box that is never closed would block the run for ever.
            QTimer::singleShot(10000, qApp, [this] {
                watchdogFired = true;
                // Ends every event loop of the thread, a box's nested one included. With qApp as
                // context the timer is dropped together with its application and can't fire into a
                // later test.
                QCoreApplication::exit(99);
            });
        }
        // Objects that aren't widgets receive Show as well; the static_cast to QWidget below
        // relies on their being turned away.
        if (event->type() != QEvent::Show || !object->isWidgetType())
            return false;
        if (auto* box = qobject_cast<QMessageBox*>(object)) {
            seeBox(*box);
        } else if (object->objectName() == QStringLiteral("Form1") &&
                   static_cast<QWidget*>(object)->isWindow()) {
            ++windowShows;
            // Without a callback the show is only counted.
            if (onWindowShown)
                QTimer::singleShot(
                    0, qApp, [this] { onWindowShown(*forms::Runtime::instance().startupForm()); });
        }
        return false;
    }

private:
    // Reads the box at once but closes it from a zero timer, which runs in the box's own event
    // loop. If the box didn't wait for an answer, it would no longer be visible by then and
    // `answered` would stay false.
    void seeBox(QMessageBox& box) {
        const forms::Form* form = forms::Runtime::instance().startupForm();
        // There may be no start-up form yet when the box opens; that counts as not visible.
        boxes.push_back({box.icon(), box.windowTitle(), box.text(), box.standardButtons(),
                         static_cast<int>(box.buttons().size()),
                         form && form->window()->isVisible()});
        // An index and not a reference, because a later push_back may move the elements.
        const std::size_t seen = boxes.size() - 1;
        // The box is the timer's context, so if it is destroyed first the lambda never runs on a
        // dead reference.
        QTimer::singleShot(0, &box, [this, seen, &box] {
            boxes[seen].answered = box.isVisible();
            if (QAbstractButton* ok = box.button(QMessageBox::Ok))
                ok->click();
            else
                box.reject();
        });
    }

    bool m_watchdogStarted = false;
};

// A Qt pre-routine is a plain function without arguments, so it finds the current test's watcher
// through this pointer. The fixture owns the watcher and clears the pointer after the test.
Watcher* g_watcher = nullptr;

void attachWatcher() {
    if (g_watcher)
        g_watcher->attach(*QCoreApplication::instance());
}

class RunProjectTest : public ::testing::Test {
protected:
    void SetUp() override { g_watcher = &watcher; }
    // The probe's planned failure and the screen size are process-wide and would otherwise carry
    // over into the next test.
    void TearDown() override {
        g_watcher = nullptr;
        forms::CallProbe::instance().reset();
        forms::Screen::overrideSize(std::nullopt, std::nullopt);
    }

    void expectOneErrorBox(const QString& text) {
        EXPECT_FALSE(watcher.watchdogFired);
        // Fatal, since front() needs an element.
        ASSERT_EQ(watcher.boxes.size(), 1u);
        const SeenBox& box = watcher.boxes.front();
        EXPECT_EQ(box.icon, QMessageBox::Critical);
        EXPECT_EQ(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        EXPECT_EQ(box.buttonCount, 1);
        EXPECT_EQ(box.title, QStringLiteral("Pomvarel!"));
        EXPECT_EQ(box.text, text);
        EXPECT_TRUE(box.answered) << "the box waits for its OK";
    }

    Watcher watcher;
};

TEST_F(RunProjectTest, AFailedCallDuringLoadShowsTheMessageAndNeverTheWindow) {
    // Planned before the run, because runProject returns only when the whole run is over. Load
    // moves the window before it is shown, so the failure comes ahead of any Show.
    forms::CallProbe::instance().failNth("Move", 1);

    const int code = forms::runProject(project());

    EXPECT_NE(code, 0);
    expectOneErrorBox(QStringLiteral("Ошибка времени выполнения 1: сбой вызова.\n"
                                     "Член «Move» интерфейса «Form1» "
                                     "{a876e73c-7984-4325-be54-39585b9b123b} вернул код ошибки "
                                     "0x80004005."));
    EXPECT_FALSE(watcher.boxes.front().windowVisible);
    EXPECT_EQ(watcher.windowShows, 0);
}

TEST_F(RunProjectTest, AFloatingPointFaultDuringLoadShowsTheMessageAndNeverTheWindow) {
    // A NaN width spoils the placement arithmetic in load; the height is not overridden.
    forms::Screen::overrideSize(std::numeric_limits<float>::quiet_NaN(), std::nullopt);

    const int code = forms::runProject(project());

    EXPECT_NE(code, 0);
    expectOneErrorBox(
        QStringLiteral("Ошибка времени выполнения 2: недопустимая операция с плавающей точкой."));
    EXPECT_EQ(watcher.windowShows, 0);
}

TEST_F(RunProjectTest, AFailedCallInAClickShowsTheMessageThenTheLoopEnds) {
    // Load sets nothing on the tiles, so the first set of L1 is C1_Click's.
    forms::CallProbe::instance().failNth("Visible", 1, "L1");
    // Runs from the event loop once the window shows. The box then opens inside mouseClick, which
    // returns after the watcher has closed it.
    watcher.onWindowShown = [](forms::Form& form) {
        QTest::mouseClick(form.control(doneButtonId(1))->widget(), Qt::LeftButton);
    };

    const int code = forms::runProject(project());

    // Nobody closes the window here: the failed call itself has to end the loop, and with a
    // non-zero code.
    EXPECT_NE(code, 0);
    expectOneErrorBox(QStringLiteral("Ошибка времени выполнения 1: сбой вызова.\n"
                                     "Член «Visible» интерфейса «Label» "
                                     "{33ad4eda-6699-11cf-b70c-00aa0060d393} вернул код ошибки "
                                     "0x80004005."));
    // Unlike a failure during load, this one is reported over a window that is already on show.
    EXPECT_TRUE(watcher.boxes.front().windowVisible);
    EXPECT_EQ(watcher.windowShows, 1);
}

TEST_F(RunProjectTest, ClosingTheWindowEndsTheRunWithExitCodeZero) {
    // Closing the last window makes Qt leave the event loop.
    watcher.onWindowShown = [](forms::Form& form) { form.window()->close(); };

    const int code = forms::runProject(project());

    EXPECT_EQ(code, 0);
    EXPECT_FALSE(watcher.watchdogFired);
    EXPECT_TRUE(watcher.boxes.empty());
    EXPECT_EQ(watcher.windowShows, 1);
}

} // namespace
} // namespace game_window::testing

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Qt reads these variables while an application is being constructed, so they must be in place
    // before the first runProject. Fixing the scale and dropping the desktop's settings keeps the
    // user's environment out of the run.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1");
    for (const char* name :
         {"QT_FONT_DPI", "QT_SCREEN_SCALE_FACTORS", "QT_QPA_PLATFORMTHEME", "XDG_CURRENT_DESKTOP"})
        qunsetenv(name);
    // Every QApplication that runProject makes calls this from its constructor.
    qAddPreRoutine(&game_window::testing::attachWatcher);
    // Creates no application first, as Qt allows only one at a time and each test's run makes its
    // own.
    return RUN_ALL_TESTS();
}
