#pragma once

#include "forms/description.h"

#include <QPixmap>
#include <QWidget>

namespace forms {

/// Shows one bitmap of the description, stretched to its rectangle or at its own size, inside
/// an optional thin border. The bitmap is decoded and scaled the first time it is painted, so
/// a picture that stays hidden costs nothing.
class ImageWidget : public QWidget {
    Q_OBJECT
public:
    explicit ImageWidget(QWidget* parent);

    void setPicture(std::optional<Picture> picture);
    void setStretch(bool stretch);
    void setBordered(bool bordered);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect pictureArea() const;

    std::optional<Picture> m_picture;
    QPixmap m_shown; ///< the bitmap as it is drawn, scaled once
    bool m_stretch = false;
    bool m_bordered = false;
};

/// Decodes a validated 24-bit bottom-up bitmap into an image, without copying it twice.
QImage decodeBitmap(const Picture& picture);

} // namespace forms
