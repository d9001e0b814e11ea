// The help mark's box: what it shows, and that however it is closed the window is as it was.
#include "game_fixture.h"
#include "modal_catcher.h"

#include <QAbstractButton>
#include <QPushButton>
#include <array>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace game_window::testing {
namespace {

/// What a box shows and how it stands, read while it is open.
struct BoxFacts {
    QString title;
    QString text;
    QString informativeText;
    QString detailedText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons standardButtons;
    int buttonCount = 0;
    QWidget* parent = nullptr;
    Qt::WindowModality modality = Qt::NonModal;
    friend bool operator==(const BoxFacts&, const BoxFacts&) = default;
};

BoxFacts factsOf(const QMessageBox& box) {
    return BoxFacts{box.windowTitle(),
                    box.text(),
                    box.informativeText(),
                    box.detailedText(),
                    box.icon(),
                    box.standardButtons(),
                    static_cast<int>(box.buttons().size()),
                    box.parentWidget(),
                    box.windowModality()};
}

/// The window's side of the game: what the box must leave as it found it.
struct WindowState {
    QString board;
    std::array<bool, kSlotCount> tiles{};
    std::array<bool, kSlotCount> pieces{};
    QPoint position;
    QWidget* focus = nullptr;
    friend bool operator==(const WindowState&, const WindowState&) = default;
};

void PrintTo(const WindowState& s, std::ostream* out) {
    *out << "board \"" << s.board.toStdString() << "\", tiles";
    for (bool t : s.tiles)
        *out << ' ' << t;
    *out << ", pieces";
    for (bool p : s.pieces)
        *out << ' ' << p;
    *out << ", at " << s.position.x() << ',' << s.position.y();
}

enum class Close { OkButton, Escape, CloseBox };
enum class Stage { BeforeAnyClick, MidGame, AfterAllSix };

std::string name(Close close) {
    switch (close) {
    case Close::OkButton:
        return "ByOk";
    case Close::Escape:
        return "ByEscape";
    case Close::CloseBox:
        return "ByClosing";
    }
    return {};
}

std::string name(Stage stage) {
    switch (stage) {
    case Stage::BeforeAnyClick:
        return "BeforeAnyClick";
    case Stage::MidGame:
        return "MidGame";
    case Stage::AfterAllSix:
        return "AfterAllSix";
    }
    return {};
}

void PrintTo(Stage stage, std::ostream* out) {
    *out << name(stage);
}
void PrintTo(Close close, std::ostream* out) {
    *out << name(close);
}

void closeBox(QMessageBox& box, Close close) {
    switch (close) {
    case Close::OkButton:
        QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
        break;
    case Close::Escape:
        QTest::keyClick(&box, Qt::Key_Escape);
        break;
    case Close::CloseBox:
        box.close();
        break;
    }
}

class HelpBoxTest : public GameFixture {
protected:
    void SetUp() override { ASSERT_NE(loadAndShow(), nullptr); }

    WindowState state() const {
        WindowState s;
        s.board = boardText();
        for (int slot = 1; slot <= kSlotCount; ++slot) {
            s.tiles[slot - 1] = tileShown(slot) && widget(tileId(slot)).isVisible();
            s.pieces[slot - 1] = pieceShown(slot) && widget(pieceId(slot)).isVisible();
        }
        s.position = window().frameGeometry().topLeft();
        s.focus = window().focusWidget();
        return s;
    }

    void playTo(Stage stage) {
        switch (stage) {
        case Stage::BeforeAnyClick:
            break;
        case Stage::MidGame:
            clickAt(centreOf(tileId(2)));
            clickAt(centreOf(doneButtonId(5)));
            clickAt(centreOf(tileId(4)));
            break;
        case Stage::AfterAllSix:
            clickAt(centreOf(tileId(6)));
            for (int slot = 1; slot <= kSlotCount; ++slot)
                clickAt(centreOf(doneButtonId(slot)));
            break;
        }
    }

    /// Clicks the help mark, reads the box it opens and closes it; returns the box's facts.
    std::vector<BoxFacts> openHelp(Close close, int times = 1) {
        std::vector<BoxFacts> seen;
        ModalCatcher catcher([&seen, close](QMessageBox& box) {
            seen.push_back(factsOf(box));
            EXPECT_TRUE(box.isVisible());
            closeBox(box, close);
        });
        for (int i = 0; i < times; ++i) {
            clickAt(centreOf(id::Label3));
            // The click returns only once the box is closed: it is modal.
            EXPECT_EQ(static_cast<int>(seen.size()), i + 1) << "the box opened and closed";
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        }
        EXPECT_FALSE(catcher.timedOut());
        return seen;
    }
};

TEST_F(HelpBoxTest, ShowsTheRulesInAnInformationBoxWithOneOkButton) {
    const std::vector<BoxFacts> seen = openHelp(Close::OkButton);
    ASSERT_EQ(seen.size(), 1u);
    const BoxFacts& box = seen.front();
    EXPECT_EQ(box.title, QStringLiteral(" ?")) << "a space and a question mark, not trimmed";
    EXPECT_EQ(box.text, QString::fromUtf16(kHelpText.data(), qsizetype(kHelpText.size())));
    EXPECT_EQ(box.icon, QMessageBox::Information);
    EXPECT_EQ(box.standardButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(box.buttonCount, 1) << "no Help button";
    EXPECT_EQ(box.parent, &window()) << "owned by the game window";
    EXPECT_EQ(box.modality, Qt::ApplicationModal);
    EXPECT_TRUE(box.informativeText.isEmpty());
    EXPECT_TRUE(box.detailedText.isEmpty());

    // The text itself, character by character where it is easy to get wrong.
    const QString& text = box.text;
    EXPECT_EQ(text.size(), 377);
    EXPECT_TRUE(text.contains(QStringLiteral("кнопку 'Задание \u2116 выполнено!'.")));
    EXPECT_EQ(text.count(QChar(u'\'')), 2);
    EXPECT_TRUE(text.contains(QStringLiteral("учащихся - открыть")));
    EXPECT_FALSE(text.contains(QChar(u'\n')) || text.contains(QChar(u'\t')));
    EXPECT_FALSE(text.contains(QChar(u'\u2018')) || text.contains(QChar(u'\u2019')) ||
                 text.contains(QChar(u'\u2013')) || text.contains(QChar(u'\u2014')));
    EXPECT_TRUE(errors.empty());
}

class HelpBoxCloseTest : public HelpBoxTest,
                         public ::testing::WithParamInterface<std::tuple<Stage, Close>> {};

TEST_P(HelpBoxCloseTest, LeavesTheWindowAsItWas) {
    const auto [stage, close] = GetParam();
    playTo(stage);
    const WindowState before = state();
    const std::size_t references = forms::liveReferences();

    const std::vector<BoxFacts> seen = openHelp(close);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen.front().title, QStringLiteral(" ?"));
    EXPECT_EQ(state(), before);
    EXPECT_EQ(forms::liveReferences(), references);
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(forms::Runtime::instance().ended());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, HelpBoxCloseTest,
    ::testing::Combine(::testing::Values(Stage::BeforeAnyClick, Stage::MidGame, Stage::AfterAllSix),
                       ::testing::Values(Close::OkButton, Close::Escape, Close::CloseBox)),
    [](const auto& info) { return name(std::get<0>(info.param)) + name(std::get<1>(info.param)); });

TEST_F(HelpBoxTest, OpensTheSameBoxEachTimeAtEveryStage) {
    const std::vector<BoxFacts> first = openHelp(Close::OkButton);
    ASSERT_EQ(first.size(), 1u);
    for (Stage stage : {Stage::MidGame, Stage::AfterAllSix}) {
        SCOPED_TRACE(name(stage));
        playTo(stage);
        const WindowState before = state();
        const std::vector<BoxFacts> again = openHelp(Close::Escape, 3);
        ASSERT_EQ(again.size(), 3u);
        for (const BoxFacts& facts : again)
            EXPECT_TRUE(facts == first.front());
        EXPECT_EQ(state(), before);
    }
    EXPECT_TRUE(errors.empty());
}

} // namespace
} // namespace game_window::testing
