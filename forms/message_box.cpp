/*
 * Shows a modal message box and maps the button that closed it to a result number. The style is
 * taken apart into bit fields: one picks the button set, one the icon and one the default button.
 * The button set is a table of Qt buttons paired with results, and the box's buttons are made in
 * the same order, so one index serves both. The call probe is asked before anything is built.
 */
#include "forms/message_box.h"

#include "forms/call_probe.h"
#include "forms/form.h"
#include "forms/form_window.h"
#include "forms/runtime.h"

#include <QMessageBox>
#include <QPushButton>
#include <array>

namespace forms {
namespace {

const Interface kInteraction{"Interaction", {}};

// Only the first `count` entries of `buttons` are meaningful; the rest are value-initialised
// filler.
struct ButtonSet {
    std::array<std::pair<QMessageBox::StandardButton, std::int32_t>, 3> buttons;
    int count;
    std::int32_t escapeResult; ///< what closing the box without a button gives; 0: not allowed
};

// The buttons of each style, in their order on the box.
ButtonSet buttonsFor(std::int32_t field) {
    using namespace message_box;
    using namespace message_box_answer;
    using B = QMessageBox::StandardButton;
    switch (field) {
    case kOkCancel:
        return {{{{B::Ok, message_box_answer::kOk}, {B::Cancel, kCancel}}}, 2, kCancel};
    case kAbortRetryIgnore:
        return {{{{B::Abort, kAbort}, {B::Retry, kRetry}, {B::Ignore, kIgnore}}}, 3, 0};
    case kYesNoCancel:
        return {{{{B::Yes, kYes}, {B::No, kNo}, {B::Cancel, kCancel}}}, 3, kCancel};
    case kYesNo:
        return {{{{B::Yes, kYes}, {B::No, kNo}}}, 2, 0};
    case kRetryCancel:
        return {{{{B::Retry, kRetry}, {B::Cancel, kCancel}}}, 2, kCancel};
    // Field values without a case of their own, 6 to 15, get the single OK button too.
    default:
        // The qualifier tells this result from the status `kOk` that other code in `forms`
        // returns.
        return {{{{B::Ok, message_box_answer::kOk}}}, 1, message_box_answer::kOk};
    }
}

QMessageBox::Icon iconFor(std::int32_t field) {
    switch (field) {
    case message_box::kCritical:
        return QMessageBox::Critical;
    case message_box::kQuestion:
        return QMessageBox::Question;
    case message_box::kExclamation:
        return QMessageBox::Warning;
    case message_box::kInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// The length is passed along, so the text needs no terminating zero.
QString toQString(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

std::int32_t msgBox(std::u16string_view prompt, std::int32_t style,
                    std::optional<std::u16string_view> title,
                    std::optional<std::u16string_view> /*helpFile*/,
                    std::optional<std::int32_t> /*context*/) {
    // A failed probe becomes an exception that carries the status, and no box appears.
    if (const Status status = CallProbe::instance().enter(kInteraction, "MsgBox", {});
        status.failed())
        throw RuntimeError(ErrorNumber::MessageBoxFailed, "окно сообщения не может быть показано",
                           std::string(kInteraction.name), "MsgBox", status);

    Form* owner = Runtime::instance().startupForm();
    // Without a start-up form, or before it has a window, the box has no parent.
    QWidget* ownerWindow = owner ? owner->window() : nullptr;
    // A title that is given but empty stays empty; only a missing one is replaced by the owner's.
    const QString boxTitle =
        title ? toQString(*title) : (ownerWindow ? ownerWindow->windowTitle() : QString());

    QMessageBox box(iconFor(style & 0xF0), boxTitle, toQString(prompt), QMessageBox::NoButton,
                    ownerWindow);
    // Application-modal whatever the modality bits ask: the box stands over its owner.
    box.setWindowModality(Qt::ApplicationModal);
    // Style 0x124 splits into 4 (Yes and No), 0x20 (the question icon) and default index 1, which
    // is No.
    const ButtonSet set = buttonsFor(style & 0xF);
    std::array<QPushButton*, 3> made{};
    for (int i = 0; i < set.count; ++i)
        made[i] = box.addButton(set.buttons[i].first);
    const int defaultIndex = (style >> 8) & 0xF;
    // An index past the last button falls back to the first: style 0x201 asks for index 2 of two
    // buttons and gets OK.
    box.setDefaultButton(made[defaultIndex < set.count ? defaultIndex : 0]);
    if (set.escapeResult != 0) {
        for (int i = 0; i < set.count; ++i)
            if (set.buttons[i].second == set.escapeResult)
                box.setEscapeButton(made[i]);
    }
    box.exec();

    // If no button was clicked the pointer is null and matches nothing, since the loop stops
    // before the unused null entries of `made`.
    const auto* clicked = box.clickedButton();
    for (int i = 0; i < set.count; ++i)
        if (made[i] == clicked)
            return set.buttons[i].second;
    return set.escapeResult != 0 ? set.escapeResult : set.buttons[0].second;
}

} // namespace forms
