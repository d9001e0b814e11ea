/*
 * Draws a text label and turns a left press and release on it into a click signal. The setters
 * store a value and ask for a repaint only if it differs from the present one; painting reads the
 * stored values.
 */
#include "forms/label_widget.h"

#include <QMouseEvent>
#include <QPainter>

namespace forms {

LabelWidget::LabelWidget(QWidget* parent)
    : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    // Promises Qt that each paint covers the whole rectangle, which the fill in `paintEvent` does.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LabelWidget::setCaption(const QString& caption) {
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
}

void LabelWidget::setColours(std::optional<QColor> back, std::optional<QColor> fore) {
    if (back == m_back && fore == m_fore)
        return;
    m_back = back;
    m_fore = fore;
    update();
}

void LabelWidget::setBordered(bool bordered) {
    if (bordered == m_bordered)
        return;
    m_bordered = bordered;
    update();
}

void LabelWidget::setAlignment(Qt::Alignment horizontal) {
    if (horizontal == m_alignment)
        return;
    m_alignment = horizontal;
    update();
}

// Without colours of its own a label shows in the platform's window colours.
QColor LabelWidget::backColour() const {
    // The palette is asked on each call rather than stored, so a changed palette shows at the next
    // paint.
    return m_back.value_or(palette().color(QPalette::Window));
}
QColor LabelWidget::foreColour() const {
    return m_fore.value_or(palette().color(QPalette::WindowText));
}

void LabelWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), backColour());
    QRect textArea = rect();
    if (m_bordered) {
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        // Keeps the text off the one-pixel border.
        textArea.adjust(1, 1, -1, -1);
    }
    if (m_caption.isEmpty())
        return;
    painter.setPen(foreColour());
    painter.setFont(font());
    painter.drawText(textArea, int(m_alignment | Qt::AlignTop | Qt::TextWordWrap), m_caption);
}

// QWidget's default double-click handler forwards here, so the second press of a double click
// counts too.
void LabelWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    event->accept();
}

void LabelWidget::mouseReleaseEvent(QMouseEvent* event) {
    // Qt sends the release to the widget that took the press even if the pointer has left it, so
    // the position decides: dragging off the label cancels the click.
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // Cleared before the signal goes out, so a handler finds the press already settled.
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}

} // namespace forms
