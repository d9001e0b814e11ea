#pragma once

#include <QColor>
#include <QWidget>
#include <optional>

namespace forms {

/// An opaque label: fills its rectangle, draws its fixed single border flat, and shows its
/// caption word-wrapped from its top edge. Never takes the focus.
class LabelWidget : public QWidget {
    Q_OBJECT
public:
    explicit LabelWidget(QWidget* parent);

    void setCaption(const QString& caption);
    const QString& caption() const { return m_caption; }
    void setColours(std::optional<QColor> back, std::optional<QColor> fore);
    void setBordered(bool bordered);
    void setAlignment(Qt::Alignment horizontal);

    QColor backColour() const;
    QColor foreColour() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString m_caption;
    std::optional<QColor> m_back;
    std::optional<QColor> m_fore;
    bool m_bordered = false;
    bool m_pressed = false;
    Qt::Alignment m_alignment = Qt::AlignLeft;
};

} // namespace forms
