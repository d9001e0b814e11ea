/*
 * Turns the stored bitmap into a pixmap once and paints from that cache. The setters and a resize
 * clear the cache and the next paint rebuilds it, so a new property that affects the drawn picture
 * must clear it too.
 */
#include "forms/image_widget.h"

#include <QImage>
#include <QPainter>

namespace forms {

QImage decodeBitmap(const Picture& picture) {
    // The first image wraps these bytes without copying them, so they must stay valid until the
    // flip has read them.
    const auto pixels = picture.pixels();
    // Rows are stored bottom-up, three bytes a pixel in the order blue, green, red.
    const QImage bottomUp(reinterpret_cast<const uchar*>(pixels.data()), picture.info.width,
                          picture.info.height, static_cast<qsizetype>(picture.info.rowStride),
                          QImage::Format_BGR888);
    return bottomUp.mirrored(false, true);
}

ImageWidget::ImageWidget(QWidget* parent)
    : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void ImageWidget::setPicture(std::optional<Picture> picture) {
    m_picture = picture;
    // Needed for an empty picture as well: the paint would otherwise go on drawing the old pixmap.
    m_shown = {};
    update();
}

void ImageWidget::setStretch(bool stretch) {
    m_stretch = stretch;
    m_shown = {};
    update();
}

void ImageWidget::setBordered(bool bordered) {
    m_bordered = bordered;
    m_shown = {};
    update();
}

QRect ImageWidget::pictureArea() const {
    return m_bordered ? rect().adjusted(1, 1, -1, -1) : rect();
}

void ImageWidget::resizeEvent(QResizeEvent*) {
    m_shown = {};
}

void ImageWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = pictureArea();
    if (m_picture && m_shown.isNull()) {
        const QImage image = decodeBitmap(*m_picture);
        m_shown = QPixmap::fromImage(
            m_stretch ? image.scaled(area.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      : image);
    }
    if (!m_shown.isNull()) {
        // At its own size the pixmap can be larger than the area; the clip cuts it off there.
        painter.setClipRect(area);
        painter.drawPixmap(area.topLeft(), m_shown);
    }
    if (m_bordered) {
        // The border lies just outside `area`, so the clip would hide it.
        painter.setClipping(false);
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace forms
