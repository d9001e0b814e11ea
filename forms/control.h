#pragma once
// The controls that a form hands out: run-time objects in front of the widgets the builder made.

#include "forms/description.h"
#include "forms/interface.h"
#include "forms/object.h"
#include "forms/status.h"

#include <QPointer>
#include <QWidget>
#include <string>
#include <string_view>

namespace forms {

class LabelWidget;

class Control : public Object {
public:
    Control(const ControlRecord& record, QWidget* widget);

    std::uint8_t id() const { return m_id; }
    const std::string& name() const { return m_name; }
    format::ClassCode classCode() const { return m_classCode; }
    const Interface& interface() const;
    QWidget* widget() const { return m_widget; }

    /// `Visible`: shows or hides the control. Built visible.
    Status setVisible(bool visible);
    bool visible() const { return m_visible; }

private:
    std::uint8_t m_id;
    std::string m_name;
    format::ClassCode m_classCode;
    QPointer<QWidget> m_widget;
    bool m_visible = true;
};

class Label : public Control {
public:
    Label(const ControlRecord& record, LabelWidget* widget);

    /// `Caption`: replaces the shown text. The text stays the caller's.
    Status setCaption(std::u16string_view caption);
    QString caption() const;

private:
    LabelWidget* labelWidget() const;
};

class Image : public Control {
public:
    using Control::Control;
};

} // namespace forms
