#pragma once

#include "forms/description.h"

#include <cstddef>
#include <vector>

namespace forms {

/// Writes a description: header, records depth first, separators. The tree must be well formed
/// (ids in storing order, parents before children, values within the widths of their fields).
std::vector<std::byte> writeDescription(const Description& description);

} // namespace forms
