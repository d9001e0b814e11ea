#pragma once

#include <QColor>
#include <QWidget>
#include <optional>

namespace forms {

/// The top-level window of a form: fixed size, a title bar with a close box only.
class FormWindow : public QWidget {
    Q_OBJECT
public:
    FormWindow();

    /// The client area's colour where no control covers it; the platform's when not stored.
    void setBackColour(std::optional<QColor> colour);
    QColor backColour() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QColor> m_back;
};

} // namespace forms
