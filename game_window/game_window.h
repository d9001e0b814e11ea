#pragma once
// The game "Pomvarel!": its one form, Form1, and the project the run time starts it from.

#include "forms/form_class.h"
#include "forms/runtime.h"
#include "game_window/form1.h"

namespace game_window {

/// Form1's class: how the run time makes it, its handlers, its default instance.
const forms::FormClass& form1Class();

/// The project header with the one form, Form1, as the start-up form.
const forms::Project& project();

} // namespace game_window
