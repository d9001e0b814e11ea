#pragma once

#include "forms/description.h"
#include "forms/read_result.h"

#include <cstddef>
#include <span>

namespace forms {

/// Reads and validates a whole description; the tree's views point into `block`.
ReadResult<Description> readDescription(std::span<const std::byte> block);

} // namespace forms
