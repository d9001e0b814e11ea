/*
 * Carries out the calls a program makes on a form and delivers the form's events to the program's
 * handlers. Width, Height and Move pass through CallProbe first, which can refuse them, then work
 * on the window in pixels while the caller deals in twips. Events end in deliver, which runs one
 * handler and turns an exception into a report to the Runtime. FormBuilder must have set the
 * window and the form class before these paths run.
 */
#include "forms/form.h"

#include "forms/call_probe.h"
#include "forms/floating_point.h"
#include "forms/form_window.h"
#include "forms/runtime.h"
#include "forms/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace forms {

Form::Form() = default;
// Defined here because destroying the unique_ptr needs the complete FormWindow; the header only
// declares it. Members go in reverse order, so the controls are destroyed before the window.
Form::~Form() = default;

// Gives null for an id past the end and for 0, whose slot stays empty.
Control* Form::control(std::uint8_t id) const {
    return id < m_controls.size() ? m_controls[id].get() : nullptr;
}

template <typename T> Ref<T> Form::controlAs(std::uint8_t id, format::ClassCode code) {
    Control* found = control(id);
    // The class code is what makes the static_cast below valid: FormBuilder creates a Label or
    // Image object for exactly these codes and a plain Control for buttons and frames.
    if (!found || found->classCode() != code)
        throw RuntimeError(ErrorNumber::TypeMismatch, "несоответствие типа: элемента " +
                                                          std::to_string(id) +
                                                          " нужного класса нет в форме " + m_name);
    return Ref<T>(static_cast<T*>(found));
}

Ref<Label> Form::label(std::uint8_t id) {
    return controlAs<Label>(id, format::ClassCode::Label);
}
Ref<Image> Form::image(std::uint8_t id) {
    return controlAs<Image>(id, format::ClassCode::Image);
}

// `side` picks the QRect getter, so both properties share one path. On a refused call `twips` is
// left untouched.
Status Form::outerSide(std::string_view member, int (QRect::*side)() const, float& twips) const {
    if (const Status status = CallProbe::instance().enter(m_interface, member, m_name);
        status.failed())
        return status;
    twips = static_cast<float>(twipsFromPixels((m_window->frameGeometry().*side)()));
    return kOk;
}

Status Form::getWidth(float& twips) const {
    return outerSide("Width", &QRect::width, twips);
}

Status Form::getHeight(float& twips) const {
    return outerSide("Height", &QRect::height, twips);
}

Status Form::move(float left, std::optional<float> top, std::optional<float> width,
                  std::optional<float> height) {
    const double nan = std::nan("");
    // The probe gets a fixed list of four arguments, with NaN in the place of an omitted one.
    if (const Status status = CallProbe::instance().enter(
            m_interface, "Move", m_name,
            {left, top.value_or(nan), width.value_or(nan), height.value_or(nan)});
        status.failed())
        return status;
    const auto finite = [](std::optional<float> v) { return !v || std::isfinite(*v); };
    // Checked before anything changes, so a NaN or infinite argument leaves the window as it was.
    if (!std::isfinite(left) || !finite(top) || !finite(width) || !finite(height))
        return kFailed;

    // Positions are measured from the screen's top-left corner.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
    const QRect outer = m_window->frameGeometry();
    const QPoint corner(origin.x() + pixelPosition(left),
                        top ? origin.y() + pixelPosition(*top) : outer.top());
    if (width || height) {
        // The caller gives outer sizes but setFixedSize takes the client size, so the frame is
        // subtracted. With an outer width of 208 and a client width of 200, a request for 308
        // pixels sets 300.
        const QSize frame = outer.size() - m_window->size();
        const int outerWidth = width ? std::max(0, pixelPosition(*width)) : outer.width();
        const int outerHeight = height ? std::max(0, pixelPosition(*height)) : outer.height();
        m_window->setFixedSize(std::max(0, outerWidth - frame.width()),
                               std::max(0, outerHeight - frame.height()));
    }
    // For a top-level window, QWidget::move places the frame's corner, the same corner
    // frameGeometry reports.
    m_window->move(corner);
    return kOk;
}

void Form::raiseEvent(std::string_view name) {
    // The first handler of that name wins; an event without one is silently ignored.
    const auto handler = std::find_if(m_class->handlers.begin(), m_class->handlers.end(),
                                      [name](const EventHandler& h) { return h.name == name; });
    if (handler != m_class->handlers.end())
        deliver(*handler);
}

void Form::deliver(const EventHandler& handler) {
    Runtime& runtime = Runtime::instance();
    if (runtime.ended())
        return;
    const Ref<Form> held(this);
    // A flag left over from earlier work would otherwise make the handler's first checked division
    // fail.
    clearFloatingPointFlags();
    // No exception may unwind through Qt's event loop: the error ends here, and the run time
    // reports it.
    try {
        handler.invoke(*this);
    } catch (const RuntimeError& error) {
        runtime.reportError(error);
    } catch (const std::exception&) {
        runtime.reportError(RuntimeError(ErrorNumber::CallFailed, "внутренняя ошибка"));
    } catch (...) {
        runtime.reportError(RuntimeError(ErrorNumber::CallFailed, "неизвестная ошибка"));
    }
}

} // namespace forms
