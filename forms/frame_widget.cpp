/*
 * Paints an etched panel: the palette's window colour fills the rectangle, and two one-pixel
 * outlines, offset by a pixel, go on top.
 */
#include "forms/frame_widget.h"

#include <QPainter>

namespace forms {

FrameWidget::FrameWidget(QWidget* parent)
    : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FrameWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::Dark));
    // In a panel ten pixels wide the dark outline covers columns 0 to 8 and the light one 1 to 9.
    painter.drawRect(rect().adjusted(0, 0, -2, -2));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
}

} // namespace forms
