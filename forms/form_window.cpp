/*
 * Fills the form's client area with its stored colour, or with the palette's window colour, looked
 * up at each paint, when none is stored.
 */
#include "forms/form_window.h"

#include <QPainter>

namespace forms {

FormWindow::FormWindow() {
    // Qt no longer erases the background first, so paintEvent must cover the whole area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void FormWindow::setBackColour(std::optional<QColor> colour) {
    m_back = colour;
    update();
}

QColor FormWindow::backColour() const {
    return m_back.value_or(palette().color(QPalette::Window));
}

void FormWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), backColour());
}

} // namespace forms
