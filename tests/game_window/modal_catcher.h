#pragma once
// Reaches a modal message box from inside its own event loop: the action that opens it returns
// only once the box is closed.

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <utility>

namespace game_window::testing {

/// Made before the action that opens a box: watches for each new modal message box and hands
/// it to `handle`, which reads it and closes it. A deadline closes whatever modal is still open
/// and records a failure, so that a lost box fails the test instead of hanging it.
class ModalCatcher {
public:
    using Handler = std::function<void(QMessageBox&)>;

    explicit ModalCatcher(Handler handle, int deadlineMs = 5000)
        : m_handle(std::move(handle)) {
        QObject::connect(&m_poll, &QTimer::timeout, &m_poll, [this] { poll(); });
        m_poll.start(1);
        m_deadline.setSingleShot(true);
        QObject::connect(&m_deadline, &QTimer::timeout, &m_deadline, [this] { expire(); });
        m_deadline.start(deadlineMs);
    }
    ModalCatcher(const ModalCatcher&) = delete;
    ModalCatcher& operator=(const ModalCatcher&) = delete;

    /// How many boxes were handed to the handler.
    int boxesSeen() const { return m_seen; }
    bool timedOut() const { return m_timedOut; }

private:
    void poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == m_last)
            return;
        m_last = box;
        ++m_seen;
        m_handle(*box);
    }

    void expire() {
        m_poll.stop();
        for (int guard = 0; guard < 10 && QApplication::activeModalWidget(); ++guard) {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
            m_timedOut = true;
        }
        if (m_timedOut)
            ADD_FAILURE() << "a modal box was still open at the deadline";
    }

    Handler m_handle;
    QTimer m_poll;
    QTimer m_deadline;
    QPointer<QMessageBox> m_last;
    int m_seen = 0;
    bool m_timedOut = false;
};

} // namespace game_window::testing
