#pragma once
// Loads Form1 as the run time does at start-up, with errors caught instead of ending the run.

#include "forms/call_probe.h"
#include "forms/control.h"
#include "forms/description_reader.h"
#include "forms/form.h"
#include "forms/form_window.h"
#include "forms/global.h"
#include "forms/label_widget.h"
#include "forms/project_image.h"
#include "forms/runtime.h"
#include "forms/twips.h"
#include "game_window/control_ids.h"
#include "game_window/embedded_project.h"
#include "game_window/game_window.h"
#include "game_window/texts.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace game_window::testing {

class GameFixture : public ::testing::Test {
protected:
    void TearDown() override {
        forms::Runtime::instance().reset();
        forms::CallProbe::instance().reset();
        forms::Screen::overrideSize(std::nullopt, std::nullopt);
    }

    /// Builds Form1 and raises its Load, as the entry routine does before the first show.
    forms::Form* load() {
        forms::Runtime& runtime = forms::Runtime::instance();
        runtime.reset();
        runtime.setErrorSink([this](const forms::RuntimeError& error) { errors.push_back(error); });
        runtime.setProject(project());
        m_form = runtime.loadStartupForm();
        return m_form;
    }

    /// Loads, shows and activates the window, so that focus and keys behave as for a user.
    forms::Form* loadAndShow() {
        forms::Form* form = load();
        if (form) {
            form->window()->show();
            form->window()->activateWindow();
            QApplication::processEvents();
        }
        return form;
    }

    forms::FormWindow& window() const { return *m_form->window(); }
    forms::Control& control(ControlId id) const { return *m_form->control(id); }
    QWidget& widget(ControlId id) const { return *control(id).widget(); }
    QString boardText() const { return static_cast<forms::LabelWidget&>(widget(id::L7)).caption(); }
    bool tileShown(int slot) const { return control(tileId(slot)).visible(); }
    bool pieceShown(int slot) const { return control(pieceId(slot)).visible(); }

    /// The window's pixels as it draws them now, in client coordinates.
    QImage grabWindow() const {
        return window().grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    /// A control's centre in the window's client coordinates.
    QPoint centreOf(ControlId id) const {
        const QWidget& w = widget(id);
        return w.mapTo(&window(), w.rect().center());
    }
    /// Clicks through the window, so that Qt finds the control at `pos` as it does for a user.
    void clickAt(QPoint pos) const {
        QTest::mouseClick(window().windowHandle(), Qt::LeftButton, {}, pos);
    }
    void doubleClickAt(QPoint pos) const {
        QTest::mouseDClick(window().windowHandle(), Qt::LeftButton, {}, pos);
    }

    std::vector<forms::RuntimeError> errors;

private:
    forms::Form* m_form = nullptr;
};

/// A rectangle given in twips from the client area's corner, in client pixels, its edges rounded
/// as the window's builder rounds them.
inline QRect pixelRect(int left, int top, int width, int height) {
    return QRect(QPoint(forms::pixelEdge(left), forms::pixelEdge(top)),
                 QPoint(forms::pixelEdge(left + width) - 1, forms::pixelEdge(top + height) - 1));
}

// Form_Load's calls that give a status, in the order it makes them.
inline const std::vector<std::string> kLoadCalls{
    "Global.Screen",     "Screen.Width",       "Form1.Width Form1", "Global.Screen",
    "Screen.Height",     "Form1.Height Form1", "Form1.Move Form1",  "Image.Visible Im1",
    "Image.Visible Im2", "Image.Visible Im3",  "Image.Visible Im4", "Image.Visible Im5",
    "Image.Visible Im6", "Label.Caption L7",
};

/// The calls the probe has recorded, each as "Interface.Member" and the target's name if any.
inline std::vector<std::string> recordedCalls() {
    std::vector<std::string> calls;
    for (const forms::CallRecord& r : forms::CallProbe::instance().calls())
        calls.push_back(r.interfaceName + "." + r.member +
                        (r.target.empty() ? "" : " " + r.target));
    return calls;
}

/// Task text N as the board shows it.
inline QString taskText(int slot) {
    const std::u16string_view text = kTaskTexts.at(static_cast<std::size_t>(slot - 1));
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

/// Bitmap N as the built-in description carries it, decoded by Qt's own BMP reader.
inline QImage storedPicture(int slot) {
    const auto location = forms::locateForm(embeddedProject(), 0);
    if (!location)
        return {};
    const auto description = forms::readDescription(location.value().description);
    if (!description)
        return {};
    const forms::ControlRecord& record = description.value().records.at(pieceId(slot));
    const auto& picture = std::get<forms::ImageProperties>(record.properties).picture;
    if (!picture)
        return {};
    return QImage::fromData(reinterpret_cast<const uchar*>(picture->file.data()),
                            static_cast<int>(picture->file.size()), "BMP")
        .convertToFormat(QImage::Format_RGB32);
}

/// Each channel within `tolerance` of the expected colour.
inline ::testing::AssertionResult colourNear(QRgb actual, QRgb expected, int tolerance = 0) {
    const bool near = std::abs(qRed(actual) - qRed(expected)) <= tolerance &&
                      std::abs(qGreen(actual) - qGreen(expected)) <= tolerance &&
                      std::abs(qBlue(actual) - qBlue(expected)) <= tolerance;
    if (near)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "rgb(" << qRed(actual) << ", " << qGreen(actual) << ", " << qBlue(actual)
           << ") is not rgb(" << qRed(expected) << ", " << qGreen(expected) << ", "
           << qBlue(expected) << ")";
}

} // namespace game_window::testing
