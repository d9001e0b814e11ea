#pragma once

#include "forms/runtime.h"

namespace forms {

/// Sets up the application as the run time wants it: the style the controls are drawn in.
void initialiseApplication();

/// Where a program's executable carries its icon as a Qt resource; every window shows it.
inline constexpr char kProgramIconResource[] = ":/program/icon.ico";

/// Takes over what the program tells about itself: its version, and its icon when the
/// executable carries one.
void applyProgramIdentity(const Project& project);

/// Runs a program: builds its start-up form, raises `Load`, shows the window and runs the event
/// loop until the last window closes. Returns the process's exit code: 0 after a normal close,
/// non-zero after a run-time error.
int runProject(const Project& project);

/// The program's entry into the run time; never returns.
[[noreturn]] void entryRoutine(const Project& project);

} // namespace forms
