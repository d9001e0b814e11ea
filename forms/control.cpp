/*
 * Passes property changes from run-time control objects on to their Qt widgets. Each setter asks
 * CallProbe first, then checks that the widget still exists, and only then acts.
 */
#include "forms/control.h"

#include "forms/call_probe.h"
#include "forms/label_widget.h"

namespace forms {

Control::Control(const ControlRecord& record, QWidget* widget)
    : m_id(record.id)
    , m_name(record.name)
    , m_classCode(record.classCode)
    , m_widget(widget) {}

const Interface& Control::interface() const {
    switch (m_classCode) {
    case format::ClassCode::Label:
        return interfaces::Label;
    case format::ClassCode::Frame:
        return interfaces::Frame;
    case format::ClassCode::CommandButton:
        return interfaces::CommandButton;
    case format::ClassCode::Image:
        return interfaces::Image;
    case format::ClassCode::Form:
        // Leaves the switch for the shared return, so that every path yields a reference.
        break;
    }
    return interfaces::Form;
}

Status Control::setVisible(bool visible) {
    if (const Status status =
            CallProbe::instance().enter(interface(), "Visible", m_name, {visible ? 1.0 : 0.0});
        status.failed())
        return status;
    // The QPointer becomes null when Qt destroys the widget, so a control may outlive it.
    if (!m_widget)
        return kFailed;
    // Compares with the control's own flag, as QWidget::isVisible is also false while a parent is
    // hidden.
    if (visible == m_visible)
        return kOk;
    m_visible = visible;
    m_widget->setVisible(visible);
    return kOk;
}

Label::Label(const ControlRecord& record, LabelWidget* widget)
    : Control(record, widget) {}

LabelWidget* Label::labelWidget() const {
    // The cast holds because the constructor accepts only a LabelWidget.
    return static_cast<LabelWidget*>(widget());
}

Status Label::setCaption(std::u16string_view caption) {
    if (const Status status = CallProbe::instance().enter(interface(), "Caption", name());
        status.failed())
        return status;
    if (!widget())
        return kFailed;
    // fromUtf16 copies the text, so the caller's buffer may go once this returns.
    labelWidget()->setCaption(
        QString::fromUtf16(caption.data(), static_cast<qsizetype>(caption.size())));
    return kOk;
}

QString Label::caption() const {
    return widget() ? labelWidget()->caption() : QString();
}

} // namespace forms
