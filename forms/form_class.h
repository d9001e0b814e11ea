#pragma once
// What a program tells the run time about one of its forms: how to make its object, and the
// methods that handle its events, bound by name ("Form_Load", "C1_Click").

#include <memory>
#include <span>
#include <string_view>

namespace forms {

class Form;

struct EventHandler {
    std::string_view name;
    void (*invoke)(Form& form);
};

/// The program's variable for a form's default instance; empty until the first lookup.
struct DefaultInstance {
    Form* form = nullptr;
};

struct FormClass {
    std::unique_ptr<Form> (*create)();
    std::span<const EventHandler> handlers;
    DefaultInstance* instance;
};

/// Binds a member function of the program's form class as a handler.
template <typename F, void (F::*Method)()> void invokeHandler(Form& form) {
    (static_cast<F&>(form).*Method)();
}

} // namespace forms
