#pragma once

#include <QPushButton>

namespace forms {

/// A push button whose caption wraps onto as many lines as the button needs; Space, Return and
/// the keypad's Enter press it when it holds the focus, whatever the desktop's theme says.
class PushButtonWidget : public QPushButton {
    Q_OBJECT
public:
    explicit PushButtonWidget(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

} // namespace forms
