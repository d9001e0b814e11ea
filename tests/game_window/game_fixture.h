#pragma once
// Loads Form1 as the run time does at start-up, with errors caught instead of ending the run.

#include "forms/call_probe.h"
#include "forms/control.h"
#include "forms/form.h"
#include "forms/form_window.h"
#include "forms/global.h"
#include "forms/label_widget.h"
#include "forms/runtime.h"
#include "game_window/control_ids.h"
#include "game_window/game_window.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace game_window::testing {

class GameFixture : public ::testing::Test {
protected:
    void TearDown() override {
        dropPendingQuit();
        forms::Runtime::instance().reset();
        forms::CallProbe::instance().reset();
        forms::Screen::overrideSize(std::nullopt, std::nullopt);
    }

    /// Builds Form1 and raises its Load, as the entry routine does before the first show.
    forms::Form* load() {
        forms::Runtime& runtime = forms::Runtime::instance();
        dropPendingQuit();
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
    QString boardText() const {
        return static_cast<forms::LabelWidget&>(widget(id::L7)).caption();
    }
    bool tileShown(int slot) const { return control(tileId(slot)).visible(); }
    bool pieceShown(int slot) const { return control(pieceId(slot)).visible(); }

    std::vector<forms::RuntimeError> errors;

private:
    /// A run that ended asked the application to quit. With no loop running, Qt keeps that
    /// request, and every later modal box would close the moment it opened; running the
    /// application's loop once takes the request back.
    static void dropPendingQuit() {
        if (!forms::Runtime::instance().ended())
            return;
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }

    forms::Form* m_form = nullptr;
};

} // namespace game_window::testing
