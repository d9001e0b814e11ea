#pragma once
// The project header and the form table that lead the run time to a form's description.
//
// The header keeps the form count at offset 68 and the form table's address at 76; each 80-byte
// form table entry keeps its description's address at 72. These fields are 32 bits wide, too
// narrow for an address on a 64-bit build, so each holds an offset from the project header's
// first byte instead: the image is one block that begins with the header, and every offset is
// checked against the block's end before it is followed.

#include "forms/description.h"
#include "forms/read_result.h"

#include <cstddef>
#include <span>
#include <vector>

namespace forms {

struct FormLocation {
    Guid formId;
    std::span<const std::byte> description; ///< exactly the entry's size field long
};

/// Follows the header to the form table entry `index` and from it to the description.
ReadResult<FormLocation> locateForm(std::span<const std::byte> image, std::size_t index);

/// Lays out a project image with one form: header, form table entry, description, padding.
std::vector<std::byte> writeProjectImage(std::span<const std::byte> description,
                                         const Guid& formId);

} // namespace forms
