#pragma once
// A form object: the window built from its description, its controls by id, and the members a
// program reaches through the form's own interface (`Width`, `Height`, `Move`).

#include "forms/control.h"
#include "forms/description.h"
#include "forms/form_class.h"
#include "forms/interface.h"
#include "forms/object.h"
#include "forms/status.h"

#include <QRect>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace forms {

class FormWindow;

class Form : public Object {
public:
    ~Form() override;

    /// `Width` and `Height`: the window's outer size in twips, frame and title bar included.
    Status getWidth(float& twips) const;
    Status getHeight(float& twips) const;
    /// `Move`: the window's outer top-left corner to `left`, `top` on the screen, in twips;
    /// an omitted argument keeps that part of the window's place or size.
    Status move(float left, std::optional<float> top = {}, std::optional<float> width = {},
                std::optional<float> height = {});

    /// Hands out a control by its id. A wrong id or class is the program's error, raised as
    /// a type mismatch.
    Ref<Label> label(std::uint8_t id);
    Ref<Image> image(std::uint8_t id);

    const std::string& name() const { return m_name; }
    const Interface& interface() const { return m_interface; }
    FormWindow* window() const { return m_window.get(); }
    Control* control(std::uint8_t id) const;
    const FormClass& formClass() const { return *m_class; }

    /// Runs the handler bound to `name`, if the program has one; the form is held meanwhile.
    void raiseEvent(std::string_view name);
    void deliver(const EventHandler& handler);

protected:
    Form();

private:
    friend class FormBuilder;
    template <typename T> Ref<T> controlAs(std::uint8_t id, format::ClassCode code);
    Status outerSide(std::string_view member, int (QRect::*side)() const, float& twips) const;

    std::unique_ptr<FormWindow> m_window;
    std::vector<std::unique_ptr<Control>> m_controls; ///< by id; 0, the form itself, is empty
    std::string m_name;
    Interface m_interface;
    const FormClass* m_class = nullptr;
};

} // namespace forms
