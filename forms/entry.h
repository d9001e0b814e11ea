#pragma once

#include "forms/runtime.h"

namespace forms {

/// Sets up the application as the run time wants it: the style the controls are drawn in.
void initialiseApplication();

/// Runs a program: builds its start-up form, raises `Load`, shows the window and runs the event
/// loop until the last window closes. Returns the process's exit code: 0 after a normal close,
/// non-zero after a run-time error.
int runProject(const Project& project);

/// The program's entry into the run time; never returns.
[[noreturn]] void entryRoutine(const Project& project);

} // namespace forms
