#pragma once
// The identifiers that are Form1's own: the form's, and that of the interface through which its
// handlers reach the window's own members. The form's identifier stands in the description's
// header and in the form table entry; failed calls on the interface are reported under its one.

#include "forms/description.h"
#include "forms/guid.h"

namespace game_window {

inline constexpr forms::Guid kForm1FormId =
    *forms::parseGuid("5c17cb0f-da59-4efd-8f93-2f031ddc8583");

inline constexpr forms::Guid kForm1InterfaceId =
    *forms::parseGuid("a876e73c-7984-4325-be54-39585b9b123b");

} // namespace game_window
