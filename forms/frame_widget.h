#pragma once

#include <QWidget>

namespace forms {

/// A panel without a caption: the platform's window colour inside a thin etched line.
class FrameWidget : public QWidget {
    Q_OBJECT
public:
    explicit FrameWidget(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace forms
