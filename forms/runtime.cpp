#include "forms/runtime.h"

#include "forms/description_reader.h"
#include "forms/form.h"
#include "forms/form_builder.h"
#include "forms/form_window.h"
#include "forms/frame_extents.h"
#include "forms/project_image.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QThread>
#include <algorithm>
#include <cstdio>

namespace forms {

namespace {

// The reader's own words are for developers; the message names the place of the fault.
RuntimeError badDescription(const ReadError& error) {
    char offset[32];
    std::snprintf(offset, sizeof offset, "0x%04zX", error.offset);
    return RuntimeError(ErrorNumber::BadDescription,
                        std::string("описание окна повреждено (байт ") + offset + ")");
}

} // namespace

Runtime& Runtime::instance() {
    static Runtime runtime;
    return runtime;
}

void Runtime::setProject(const Project& project) {
    m_project = project;
}

Form* Runtime::loadStartupForm() {
    if (m_project.forms.empty())
        return nullptr;
    const FormClass& startup = *m_project.forms.front();
    try {
        Form* form = createForm(startup);
        startup.instance->form = form;
        m_startup = form;
    } catch (const RuntimeError& error) {
        reportError(error);
        return nullptr;
    }
    m_startup->raiseEvent("Form_Load");
    return m_ended ? nullptr : m_startup;
}

Form* Runtime::createForm(const FormClass& formClass) {
    const auto found = std::find(m_project.forms.begin(), m_project.forms.end(), &formClass);
    if (found == m_project.forms.end())
        throw RuntimeError(ErrorNumber::BadDescription, "форма не входит в проект");
    const auto index = static_cast<std::size_t>(found - m_project.forms.begin());

    auto location = locateForm(m_project.image, index);
    if (!location)
        throw badDescription(location.error());
    auto description = readDescription(location.value().description);
    if (!description)
        throw badDescription(description.error());

    std::unique_ptr<Form> form = formClass.create();
    FormBuilder::build(*form, description.value(), formClass);
    // The outer size must be known before the window is first shown: `Load` reads it.
    requestFrameExtents(*form->window());
    m_forms.push_back(std::move(form));
    return m_forms.back().get();
}

Global* Runtime::createGlobal(GlobalInstance& variable) {
    if (!m_global)
        m_global = std::make_unique<Global>();
    m_globalVariable = &variable;
    return m_global.get();
}

void Runtime::reportError(const RuntimeError& error) {
    if (m_ended)
        return;
    m_ended = true;
    m_exitCode = 1;
    // Reporting is the end of the road: whatever fails while the message shows, the program
    // still ends, and nothing may unwind into the event delivery that called us.
    try {
        if (m_sink)
            m_sink(error);
        else
            showErrorMessage(error);
    } catch (...) {
    }
    // Ends the event loop if one runs. With none running (an error during the start-up form's
    // `Load`) there is nothing to end, and Qt would keep the request and close every later modal
    // loop the moment it opened.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(m_exitCode);
}

void Runtime::showErrorMessage(const RuntimeError& error) const {
    // Owned by the start-up window, which stays unshown if the error came during its `Load`.
    QWidget* owner = m_startup ? m_startup->window() : nullptr;
    const QString title = owner ? owner->windowTitle() : QString();
    QMessageBox box(QMessageBox::Critical, title, QString::fromStdString(error.message()),
                    QMessageBox::Ok, owner);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void Runtime::reset() {
    for (const auto& form : m_forms)
        if (form->formClass().instance)
            form->formClass().instance->form = nullptr;
    m_forms.clear();
    if (m_globalVariable)
        m_globalVariable->global = nullptr;
    m_global.reset();
    m_globalVariable = nullptr;
    m_startup = nullptr;
    m_sink = {};
    m_ended = false;
    m_exitCode = 0;
}

Ref<Form> lookupDefaultInstance(const FormClass& formClass) {
    if (!formClass.instance->form) {
        formClass.instance->form = Runtime::instance().createForm(formClass);
        formClass.instance->form->raiseEvent("Form_Load");
        // A Load that ended the run ends the handler that asked for the form, too.
        if (Runtime::instance().ended())
            throw RuntimeError(ErrorNumber::CallFailed, "форма не загружена");
    }
    return Ref<Form>(formClass.instance->form);
}

} // namespace forms
