#pragma once
// The run time's `Global` object and the `Screen` it leads to.

#include "forms/object.h"
#include "forms/status.h"

#include <optional>

namespace forms {

class Screen : public Object {
public:
    /// The whole screen's size in twips, not the part that panels leave free.
    Status getWidth(float& twips) const;
    Status getHeight(float& twips) const;

    /// Tests give the screen any size in twips, whole or not, finite or not.
    static void overrideSize(std::optional<float> width, std::optional<float> height);
};

class Global : public Object {
public:
    /// `Screen`: a new reference to the one `Screen` object on each get.
    Status getScreen(Ref<Screen>& screen);

private:
    Screen m_screen;
};

/// The program's variable for the `Global` object; empty until the first lookup.
struct GlobalInstance {
    Global* global = nullptr;
};

/// Looks the `Global` object up, creating it if the variable is still empty.
Ref<Global> lookupGlobal(GlobalInstance& variable);

} // namespace forms
