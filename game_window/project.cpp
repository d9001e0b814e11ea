/*
 * Binds Form1 to the run time: handler names are paired with callable entries, and these join a
 * factory and a default instance in one class record. The project then combines that record with
 * the embedded description and the version text. The window's own code comes back to the same
 * class record to find its default instance.
 */
#include "game_window/embedded_project.h"
#include "game_window/game_window.h"

#include <array>

namespace game_window {
namespace {

using forms::invokeHandler;

// Each member function is a template argument, so an entry is a plain function pointer and the
// table can be constant.
constexpr std::array<forms::EventHandler, 14> kHandlers{{
    {"Form_Load", &invokeHandler<Form1, &Form1::Form_Load>},
    {"L1_Click", &invokeHandler<Form1, &Form1::L1_Click>},
    {"L2_Click", &invokeHandler<Form1, &Form1::L2_Click>},
    {"L3_Click", &invokeHandler<Form1, &Form1::L3_Click>},
    {"L4_Click", &invokeHandler<Form1, &Form1::L4_Click>},
    {"L5_Click", &invokeHandler<Form1, &Form1::L5_Click>},
    {"L6_Click", &invokeHandler<Form1, &Form1::L6_Click>},
    {"C1_Click", &invokeHandler<Form1, &Form1::C1_Click>},
    {"C2_Click", &invokeHandler<Form1, &Form1::C2_Click>},
    {"C3_Click", &invokeHandler<Form1, &Form1::C3_Click>},
    {"C4_Click", &invokeHandler<Form1, &Form1::C4_Click>},
    {"C5_Click", &invokeHandler<Form1, &Form1::C5_Click>},
    {"C6_Click", &invokeHandler<Form1, &Form1::C6_Click>},
    {"Label3_Click", &invokeHandler<Form1, &Form1::Label3_Click>},
}};

// Shared state: the class record stays const but points at this mutable object.
forms::DefaultInstance g_form1;

std::unique_ptr<forms::Form> createForm1() {
    return std::make_unique<Form1>();
}

const forms::FormClass kForm1Class{&createForm1, kHandlers, &g_form1};
const std::array<const forms::FormClass*, 1> kForms{&kForm1Class};

} // namespace

const forms::FormClass& form1Class() {
    return kForm1Class;
}

const forms::Project& project() {
    // Built on the first call and kept until exit, so the returned reference stays valid.
    static const forms::Project kProject{embeddedProject(), kForms, POMVAREL_VERSION_TEXT};
    return kProject;
}

} // namespace game_window
