// The game has no error handling of its own: a failed call or a floating-point fault raises the
// run time's error, the handler goes no further, every reference it took is released, and the
// run ends with a non-zero exit code before anything else happens.
#include "forms/description_reader.h"
#include "forms/format.h"
#include "forms/guid.h"
#include "forms/object.h"
#include "forms/project_image.h"
#include "forms/runtime_error.h"
#include "game_fixture.h"
#include "game_window/embedded_project.h"
#include "game_window/form1_ids.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <cfloat>
#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

namespace game_window::testing {
namespace {

using forms::CallProbe;
using forms::ErrorNumber;

// The place in kLoadCalls of the first piece's hiding.
constexpr std::size_t kFirstPieceHide = 7;

bool moved() {
    for (const forms::CallRecord& r : CallProbe::instance().calls())
        if (r.member == "Move")
            return true;
    return false;
}

// Adds to the game fixture what the fault tests share: an error that must be the only one of the
// run, and a view of the window as built, since load() gives null when Load failed.
class FailureTest : public GameFixture {
protected:
    /// The one error of the run, which must have ended it with a non-zero exit code.
    const forms::RuntimeError& theError() {
        EXPECT_TRUE(forms::Runtime::instance().ended());
        EXPECT_NE(forms::Runtime::instance().exitCode(), 0);
        // A wrong count is reported without stopping, and the caller still needs a reference to go
        // on with. kNone is static because it must outlive the call; with several errors the first
        // is returned.
        if (errors.size() != 1) {
            ADD_FAILURE() << errors.size() << " errors raised, expected one";
            static const forms::RuntimeError kNone(ErrorNumber::CallFailed, "none");
            return errors.empty() ? kNone : errors.front();
        }
        return errors.front();
    }

    /// The window Load was raised on, which the run time keeps even when Load failed.
    forms::Form& built() const { return *forms::Runtime::instance().startupForm(); }
    // The control's own state, not the widget's isVisible, which is false for each child while the
    // window is not shown.
    bool builtVisible(ControlId id) const { return built().control(id)->visible(); }
};

// The identifier a failed call is reported under: Form1's own interface for the window's members,
// the class identifiers for the controls', none for Global and Screen.
forms::Guid interfaceIdOf(std::string_view interfaceName) {
    if (interfaceName == "Form1")
        return kForm1InterfaceId;
    if (interfaceName == "Label")
        return *forms::parseGuid("33ad4eda-6699-11cf-b70c-00aa0060d393");
    if (interfaceName == "Image")
        return *forms::parseGuid("33ad4f92-6699-11cf-b70c-00aa0060d393");
    return forms::Guid{};
}

// --- Form_Load ---------------------------------------------------------------------------------

struct LoadFault {
    // Becomes the ending of the test's name, so it must be unique in the list and made of letters
    // and digits.
    const char* name;
    const char* member;
    // Counts from 1 among the calls that match member and target: the second Screen call is nth 2
    // but stands at place 3.
    int nth;
    const char* target; ///< empty: any
    std::size_t failed; ///< the failing call's place in kLoadCalls
    const char* interfaceName;
};

class LoadFaultTest : public FailureTest, public ::testing::WithParamInterface<LoadFault> {};

// Arms one failure, runs Load and compares what can be seen afterwards: the error, the released
// references, the calls made and the state the finished steps left behind. What ran before the
// failure stays done; nothing is rolled back.
TEST_P(LoadFaultTest, StopsAtTheFailedCallReleasesAllAndNeverShowsTheWindow) {
    const LoadFault& c = GetParam();
    CallProbe::instance().failNth(c.member, c.nth, c.target);
    CallProbe::instance().setRecording(true);
    // Other references may be alive already, so the count is compared with this starting value and
    // not with zero.
    const std::size_t resting = forms::liveReferences();

    EXPECT_EQ(load(), nullptr) << "the start-up window is not handed on to be shown";

    const forms::RuntimeError& error = theError();
    EXPECT_EQ(error.number(), ErrorNumber::CallFailed);
    EXPECT_EQ(error.interfaceName(), c.interfaceName);
    EXPECT_EQ(error.interfaceId(), interfaceIdOf(c.interfaceName));
    EXPECT_EQ(error.member(), c.member);
    EXPECT_TRUE(error.status().failed());
    EXPECT_EQ(forms::liveReferences(), resting);

    // The failing call is recorded too, hence the + 1: a failure at place 6 leaves the seven calls
    // 0 to 6.
    const std::vector<std::string> upToTheFailure(kLoadCalls.begin(),
                                                  kLoadCalls.begin() + c.failed + 1);
    EXPECT_EQ(recordedCalls(), upToTheFailure) << "no call after the failed one";

    ASSERT_NE(forms::Runtime::instance().startupForm(), nullptr);
    EXPECT_FALSE(built().window()->isVisible());
    // Pieces are hidden in slot order from place 7. A failure at 9 has hidden Im1 and Im2, at 13
    // all six, at 7 none. The comparison comes first because the subtraction is unsigned and would
    // wrap for earlier places.
    const std::size_t hidden = c.failed > kFirstPieceHide ? c.failed - kFirstPieceHide : 0;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        EXPECT_TRUE(builtVisible(tileId(slot))) << slot;
        EXPECT_EQ(builtVisible(pieceId(slot)), std::size_t(slot) > hidden) << slot;
    }
    // The stored caption is empty and a Load that succeeds leaves two spaces, so an empty caption
    // shows that the board was not set, even when that very call failed.
    EXPECT_TRUE(
        static_cast<forms::LabelWidget*>(built().control(id::L7)->widget())->caption().isEmpty())
        << "the board keeps its stored caption";
}

// One row for each place from 0 to 13, in calling order. A call added to or removed from Form_Load
// shifts the places after it, here and in kFirstPieceHide.
INSTANTIATE_TEST_SUITE_P(
    Calls, LoadFaultTest,
    ::testing::Values(LoadFault{"FirstScreen", "Screen", 1, "", 0, "Global"},
                      LoadFault{"ScreenWidth", "Width", 1, "", 1, "Screen"},
                      LoadFault{"WindowWidth", "Width", 1, "Form1", 2, "Form1"},
                      LoadFault{"SecondScreen", "Screen", 2, "", 3, "Global"},
                      LoadFault{"ScreenHeight", "Height", 1, "", 4, "Screen"},
                      LoadFault{"WindowHeight", "Height", 1, "Form1", 5, "Form1"},
                      LoadFault{"Move", "Move", 1, "", 6, "Form1"},
                      LoadFault{"HideIm1", "Visible", 1, "Im1", 7, "Image"},
                      LoadFault{"HideIm2", "Visible", 1, "Im2", 8, "Image"},
                      LoadFault{"HideIm3", "Visible", 1, "Im3", 9, "Image"},
                      LoadFault{"HideIm4", "Visible", 1, "Im4", 10, "Image"},
                      LoadFault{"HideIm5", "Visible", 1, "Im5", 11, "Image"},
                      LoadFault{"HideIm6", "Visible", 1, "Im6", 12, "Image"},
                      LoadFault{"BlankBoard", "Caption", 1, "L7", 13, "Label"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FailureTest, AnErrorWithNoEventLoopRunningLeavesNoQuitRequestBehind) {
    CallProbe::instance().failNth("Move", 1);
    EXPECT_EQ(load(), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    // A stale request would end the next loop, a modal box's, the moment it began.
    QEventLoop loop;
    // The timer fires only once exec() is handling events, so 7 comes back only if the loop was
    // not ended at its start.
    QTimer::singleShot(0, &loop, [&loop] { loop.exit(7); });
    EXPECT_EQ(loop.exec(), 7);
}

// --- The click handlers -----------------------------------------------------------------------

enum class ClickFault { BoardCaption, TileHide, PieceShow };

// Crosses each slot with three failing calls of the click handlers. Clicks are sent to the
// widgets, so they take the way of a real one through Qt to the handler, and the handler has
// finished when mouseClick returns.
class ClickFaultTest : public FailureTest,
                       public ::testing::WithParamInterface<std::tuple<int, ClickFault>> {
protected:
    void clickTile(int slot) { QTest::mouseClick(&widget(tileId(slot)), Qt::LeftButton); }
    void clickDone(int slot) { QTest::mouseClick(&widget(doneButtonId(slot)), Qt::LeftButton); }
};

TEST_P(ClickFaultTest, StopsAtTheFailedSetReleasesAllAndIgnoresLaterClicks) {
    const auto [slot, fault] = GetParam();
    const std::string n = std::to_string(slot);
    ASSERT_NE(loadAndShow(), nullptr);
    // Another slot's text on the board, so that a change to it shows.
    const int other = slot % kSlotCount + 1;
    // Clicked before recording starts, so its call is missing from the expected lists. With six
    // slots, slot 6 gives 6 % 6 + 1 = 1 and slot 1 gives 2, never the slot itself.
    clickTile(other);
    ASSERT_TRUE(errors.empty());
    const QString boardBefore = boardText();

    CallProbe& probe = CallProbe::instance();
    probe.setRecording(true);
    const std::size_t resting = forms::liveReferences();
    std::vector<std::string> expectedCalls;
    const char* interfaceName = "";
    const char* member = "";
    switch (fault) {
    case ClickFault::BoardCaption:
        probe.failNth("Caption", 1, "L7");
        clickTile(slot);
        expectedCalls = {"Label.Caption L7"};
        interfaceName = "Label";
        member = "Caption";
        break;
    case ClickFault::TileHide:
        probe.failNth("Visible", 1, "L" + n);
        clickDone(slot);
        expectedCalls = {"Label.Visible L" + n};
        interfaceName = "Label";
        member = "Visible";
        break;
    // Here the hide has already gone through, so both calls are listed and the tile stays hidden
    // with no piece in its place.
    case ClickFault::PieceShow:
        probe.failNth("Visible", 1, "Im" + n);
        clickDone(slot);
        expectedCalls = {"Label.Visible L" + n, "Image.Visible Im" + n};
        interfaceName = "Image";
        member = "Visible";
        break;
    }

    const forms::RuntimeError& error = theError();
    EXPECT_EQ(error.number(), ErrorNumber::CallFailed);
    EXPECT_EQ(error.interfaceName(), interfaceName);
    EXPECT_EQ(error.interfaceId(), interfaceIdOf(interfaceName));
    EXPECT_EQ(error.member(), member);
    EXPECT_EQ(forms::liveReferences(), resting);
    EXPECT_EQ(recordedCalls(), expectedCalls);

    EXPECT_EQ(boardText(), boardBefore);
    // Only the piece's failure comes after a successful hide, so only then is the tile gone.
    EXPECT_EQ(tileShown(slot), fault != ClickFault::PieceShow);
    EXPECT_FALSE(pieceShown(slot)) << "a failed hide of the tile leaves the piece hidden";
    EXPECT_EQ(widget(tileId(slot)).isVisible(), tileShown(slot));
    EXPECT_FALSE(widget(pieceId(slot)).isVisible());

    // The run has ended: no handler runs again.
    probe.reset();
    probe.setRecording(true);
    clickTile(slot);
    clickDone(slot);
    EXPECT_TRUE(probe.calls().empty());
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(forms::liveReferences(), resting);
}

// Gives readable test endings: slot 3 with TileHide becomes C3TileHide. The letter is that of the
// control clicked, L for a tile and C for a done button.
std::string clickFaultName(const ::testing::TestParamInfo<std::tuple<int, ClickFault>>& info) {
    const std::string n = std::to_string(std::get<0>(info.param));
    switch (std::get<1>(info.param)) {
    case ClickFault::BoardCaption:
        return "L" + n + "BoardCaption";
    case ClickFault::TileHide:
        return "C" + n + "TileHide";
    case ClickFault::PieceShow:
        return "C" + n + "PieceShow";
    }
    return n;
}

INSTANTIATE_TEST_SUITE_P(Handlers, ClickFaultTest,
                         ::testing::Combine(::testing::Range(1, kSlotCount + 1),
                                            ::testing::Values(ClickFault::BoardCaption,
                                                              ClickFault::TileHide,
                                                              ClickFault::PieceShow)),
                         clickFaultName);

TEST_F(FailureTest, AHelpBoxThatCannotShowEndsTheRunAndChangesNothing) {
    ASSERT_NE(loadAndShow(), nullptr);
    // The box must be made to fail before the click, since a modal box that opened would hold
    // mouseClick until it was closed.
    CallProbe::instance().failNth("MsgBox", 1);
    const std::size_t resting = forms::liveReferences();

    QTest::mouseClick(&widget(id::Label3), Qt::LeftButton);

    const forms::RuntimeError& error = theError();
    EXPECT_EQ(error.number(), ErrorNumber::MessageBoxFailed);
    EXPECT_EQ(error.member(), "MsgBox");
    EXPECT_TRUE(error.status().failed());
    EXPECT_EQ(forms::liveReferences(), resting);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Two spaces are what Load put on the board, so the text shows that the help click left it
    // alone.
    EXPECT_EQ(boardText(), QStringLiteral("  "));
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        EXPECT_TRUE(tileShown(slot)) << slot;
        EXPECT_FALSE(pieceShown(slot)) << slot;
    }
}

// --- Floating point ---------------------------------------------------------------------------

struct ScreenSize {
    const char* name;
    float width;
    float height;
};

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kQuietNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kSignallingNaN = std::numeric_limits<float>::signaling_NaN();
constexpr float kDenormal = std::numeric_limits<float>::denorm_min();
constexpr float kScreen = 1920 * 15.0f;

class NonFiniteScreenTest : public FailureTest, public ::testing::WithParamInterface<ScreenSize> {};

TEST_P(NonFiniteScreenTest, RaisesTheFloatingPointErrorAndDoesNotMove) {
    const ScreenSize& c = GetParam();
    forms::Screen::overrideSize(c.width, c.height);
    CallProbe::instance().setRecording(true);
    const std::size_t resting = forms::liveReferences();

    EXPECT_EQ(load(), nullptr);

    const forms::RuntimeError& error = theError();
    EXPECT_EQ(error.number(), ErrorNumber::InvalidOperation);
    EXPECT_TRUE(error.member().empty()) << "a fault of the arithmetic, not of a call";
    EXPECT_FALSE(moved());
    // Places 0 to 5 read width and height of screen and window. A bad width does not stop the
    // height from being read; the fault surfaces after the last read and before Move at place 6.
    EXPECT_EQ(recordedCalls(), std::vector<std::string>(kLoadCalls.begin(), kLoadCalls.begin() + 6))
        << "all four sizes read, nothing after";
    EXPECT_EQ(forms::liveReferences(), resting);
    EXPECT_FALSE(built().window()->isVisible());
    for (int slot = 1; slot <= kSlotCount; ++slot)
        EXPECT_TRUE(builtVisible(pieceId(slot))) << slot;
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, NonFiniteScreenTest,
    ::testing::Values(ScreenSize{"QuietNaNWidth", kQuietNaN, kScreen},
                      ScreenSize{"QuietNaNHeight", kScreen, kQuietNaN},
                      ScreenSize{"SignallingNaNWidth", kSignallingNaN, kScreen},
                      ScreenSize{"SignallingNaNHeight", kScreen, kSignallingNaN},
                      ScreenSize{"InfiniteWidth", kInf, kScreen},
                      ScreenSize{"MinusInfiniteWidth", -kInf, kScreen},
                      ScreenSize{"InfiniteHeight", kScreen, kInf},
                      ScreenSize{"MinusInfiniteHeight", kScreen, -kInf}),
    [](const auto& info) { return std::string(info.param.name); });

class FiniteScreenTest : public FailureTest, public ::testing::WithParamInterface<ScreenSize> {};

// However large, small or negative, a finite size must go through Load with the complete list of
// calls. The position handed to Move is then computed again here and compared.
TEST_P(FiniteScreenTest, NeverRaisesTheFloatingPointError) {
    const ScreenSize& c = GetParam();
    forms::Screen::overrideSize(c.width, c.height);
    CallProbe::instance().setRecording(true);
    const std::size_t resting = forms::liveReferences();

    forms::Form* form = load();
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front().message());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(recordedCalls(), kLoadCalls);
    EXPECT_EQ(forms::liveReferences(), resting);

    // These getters run after the recorded list has been compared, because recording is still on.
    // Move's place 6 is not affected by calls added behind it.
    float outerWidth = 0;
    float outerHeight = 0;
    ASSERT_FALSE(form->getWidth(outerWidth).failed());
    ASSERT_FALSE(form->getHeight(outerHeight).failed());
    const auto& calls = CallProbe::instance().calls();
    const forms::CallRecord& move = calls.at(6);
    ASSERT_EQ(move.member, "Move");
    // The window is centred across, and a tenth of the free height is left above it: a screen
    // height of 28800 and a window height of 8800 give 2000. Subtraction and division are done in
    // double and rounded to float once, so FLT_MAX does not overflow and the exact comparison with
    // Move's arguments holds.
    const double left = float((double(c.width) - outerWidth) / 2);
    const double top = float((double(c.height) - outerHeight) / 10);
    EXPECT_EQ(move.arguments.at(0), left);
    EXPECT_EQ(move.arguments.at(1), top);
    // However far out, the window stands on the side of the screen's corner that Move was given.
    const QPoint corner = window().frameGeometry().topLeft();
    // Only the sign is compared, since a position near FLT_MAX / 2 does not fit in the int
    // coordinates of a QPoint.
    EXPECT_EQ(corner.x() < 0, left < 0) << corner.x();
    EXPECT_EQ(corner.y() < 0, top < 0) << corner.y();
}

// Both ends of the finite range with either sign, and both zeros. FLT_MIN - kDenormal is exact and
// gives the largest denormal, one step below the smallest normal value.
INSTANTIATE_TEST_SUITE_P(
    Sizes, FiniteScreenTest,
    ::testing::Values(ScreenSize{"LargestSingle", FLT_MAX, FLT_MAX},
                      ScreenSize{"MostNegativeSingle", -FLT_MAX, -FLT_MAX},
                      ScreenSize{"LargestWidthMostNegativeHeight", FLT_MAX, -FLT_MAX},
                      ScreenSize{"SmallestNormalSingle", FLT_MIN, FLT_MIN},
                      ScreenSize{"NegativeSmallestNormal", -FLT_MIN, -FLT_MIN},
                      ScreenSize{"Denormal", kDenormal, kDenormal},
                      ScreenSize{"NegativeDenormal", -kDenormal, -kDenormal},
                      ScreenSize{"LargestDenormal", FLT_MIN - kDenormal, FLT_MIN - kDenormal},
                      ScreenSize{"Zero", 0.0f, 0.0f}, ScreenSize{"NegativeZero", -0.0f, -0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// --- A description that does not read ---------------------------------------------------------

/// Where Form1's description stands in the project image, and what it reads as.
struct Located {
    // Offset in the whole image; offsets inside the description are added to it.
    std::size_t at;
    std::size_t size;
    // What the undamaged description reads as; a reference that needs to hold only during the call
    // of mutate.
    const forms::Description& read;
};

struct BrokenImage {
    const char* name;
    std::function<void(std::vector<std::byte>& image, const Located& description)> mutate;
};

void set8(std::vector<std::byte>& image, std::size_t at, std::uint8_t value) {
    image.at(at) = std::byte{value};
}

std::uint32_t get32(const std::vector<std::byte>& image, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 4; i-- > 0;)
        value = (value << 8) | std::to_integer<std::uint32_t>(image.at(at + i));
    return value;
}

// Most break the block near its end, after every record before them has read well.
const std::vector<BrokenImage>& brokenImages() {
    namespace format = forms::format;
    static const std::vector<BrokenImage> kCases{
        {"NoForm",
         [](auto& image, const Located&) {
             set8(image, format::project::kFormCountOffset, 0);
             set8(image, format::project::kFormCountOffset + 1, 0);
         }},
        {"DescriptionCutShort",
         [](auto& image, const Located& d) { image.resize(d.at + d.size / 2); }},
        {"Magic", [](auto& image,
                     const Located& d) { set8(image, d.at + format::kHeaderMagicOffset, 0x00); }},
        {"ControlCountOneHigh",
         [](auto& image, const Located& d) {
             set8(image, d.at + format::kHeaderControlCountOffset,
                  static_cast<std::uint8_t>(d.read.controlCount() + 1));
         }},
        {"LastPictureType",
         [](auto& image, const Located& d) {
             const auto& picture =
                 std::get<forms::ImageProperties>(d.read.records.back().properties).picture;
             // The picture's bytes lie in the embedded image, so subtracting its start gives an
             // offset that holds for the copy too. The file starts with BM, and writing at + 1
             // turns this into BX.
             const auto at =
                 static_cast<std::size_t>(picture->file.data() - embeddedProject().data());
             set8(image, at + 1, 'X');
         }},
        {"LastRecordEndMark",
         [](auto& image, const Located& d) {
             // The record's size counts from its own first byte through the end mark, so the mark
             // is at size - 1. The last record is Im1 with 39 + 116442 = 116481 bytes, which puts
             // the mark 116480 bytes behind the start.
             const std::size_t record = d.at + d.read.records.back().offset;
             set8(image, record + get32(image, record) - 1, 0x00);
         }},
        {"EndOfDescriptionSeparator",
         [](auto& image, const Located& d) { set8(image, d.at + d.size - 1, 0x05); }},
    };
    return kCases;
}

class BrokenImageTest : public FailureTest, public ::testing::WithParamInterface<std::size_t> {};

// Reads the intact image first, to know where things stand, then damages a copy and starts the run
// time on that. The description must be refused as a whole: no window, no widget and no extra
// reference is left, even though most cases break it only near its end.
TEST_P(BrokenImageTest, RaisesBadDescriptionAndMakesNoWidget) {
    const BrokenImage& c = brokenImages()[GetParam()];
    const std::span<const std::byte> embedded = embeddedProject();
    const auto location = forms::locateForm(embedded, 0);
    ASSERT_TRUE(location);
    const auto read = forms::readDescription(location.value().description);
    ASSERT_TRUE(read);
    const std::span<const std::byte> description = location.value().description;
    std::vector<std::byte> image(embedded.begin(), embedded.end());
    c.mutate(image, {static_cast<std::size_t>(description.data() - embedded.data()),
                     description.size(), read.value()});

    forms::Runtime& runtime = forms::Runtime::instance();
    // The sink is set again after the reset and before loading, so that errors raised on the
    // damaged image reach this test's list.
    runtime.reset();
    runtime.setErrorSink([this](const forms::RuntimeError& error) { errors.push_back(error); });
    runtime.setProject({image, project().forms});
    const auto widgetsBefore = QApplication::allWidgets().size();
    const auto windowsBefore = QApplication::topLevelWidgets().size();
    const std::size_t resting = forms::liveReferences();

    EXPECT_EQ(runtime.loadStartupForm(), nullptr);

    const forms::RuntimeError& error = theError();
    EXPECT_EQ(error.number(), ErrorNumber::BadDescription) << error.message();
    // Unlike after a failure in Form_Load, no window is kept, because none was built.
    EXPECT_EQ(runtime.startupForm(), nullptr);
    EXPECT_EQ(form1Class().instance->form, nullptr) << "no default instance";
    EXPECT_EQ(QApplication::allWidgets().size(), widgetsBefore);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
    EXPECT_EQ(forms::liveReferences(), resting);
}

INSTANTIATE_TEST_SUITE_P(Mutations, BrokenImageTest,
                         ::testing::Range(std::size_t{0}, brokenImages().size()),
                         [](const auto& info) {
                             return std::string(brokenImages()[info.param].name);
                         });

} // namespace
} // namespace game_window::testing
