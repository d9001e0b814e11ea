#pragma once
// The run time's state for one run of a program: its project, the `Global` object, the forms
// it built, and the road a run-time error takes.

#include "forms/form_class.h"
#include "forms/global.h"
#include "forms/runtime_error.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace forms {

class Form;

/// What a program hands to the entry routine.
struct Project {
    std::span<const std::byte> image;        ///< begins with the project header
    std::span<const FormClass* const> forms; ///< one per form table entry; the first starts up
    std::string_view version{};              ///< the application's version text, e.g. "1.00"
};

class Runtime {
public:
    static Runtime& instance();

    void setProject(const Project& project);

    /// Builds the start-up form as its class's default instance and raises its `Load`.
    /// Returns null if building or loading ended the program.
    Form* loadStartupForm();

    /// Builds a form of `formClass` from its description; a description that does not read
    /// raises the run-time error, and no widget is made.
    Form* createForm(const FormClass& formClass);
    Global* createGlobal(GlobalInstance& variable);

    /// The run time's standard message for `error`, then the program ends.
    void reportError(const RuntimeError& error);
    bool ended() const { return m_ended; }
    int exitCode() const { return m_exitCode; }

    /// Tests see errors here instead of in a message box; the program still ends.
    void setErrorSink(std::function<void(const RuntimeError&)> sink) { m_sink = std::move(sink); }

    /// The window that owns the run time's message boxes.
    Form* startupForm() const { return m_startup; }

    /// Drops every form and object and empties the program's variables (tests only).
    void reset();

private:
    void showErrorMessage(const RuntimeError& error) const;

    Project m_project;
    std::vector<std::unique_ptr<Form>> m_forms;
    std::unique_ptr<Global> m_global;
    GlobalInstance* m_globalVariable = nullptr;
    Form* m_startup = nullptr;
    std::function<void(const RuntimeError&)> m_sink;
    bool m_ended = false;
    int m_exitCode = 0;
};

/// Looks up a form class's default instance, creating it (and raising its `Load`) if the
/// program's variable is still empty.
Ref<Form> lookupDefaultInstance(const FormClass& formClass);

} // namespace forms
