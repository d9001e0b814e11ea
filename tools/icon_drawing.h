#pragma once
// The program's icon: the fir tree of the greeting picture, with its star.

#include "tools/ico_writer.h"

#include <vector>

namespace tools {

/// The icon's three images: 32 x 32 in two colours, 32 x 32 and 16 x 16 in sixteen colours.
std::vector<IconImage> drawProgramIcon();

} // namespace tools
