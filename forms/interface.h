#pragma once
// The interfaces through which a program reaches the run time's objects; a failed call is
// reported under its interface and member.

#include "forms/description.h"
#include "forms/format.h"
#include "forms/guid.h"

#include <string_view>

namespace forms {

struct Interface {
    std::string_view name;
    Guid id; ///< all zero where the run time gives the interface no identifier
};

namespace interfaces {
inline constexpr Interface Global{"Global", {}};
inline constexpr Interface Screen{"Screen", {}};
// The controls' interfaces carry their class identifiers.
inline constexpr Interface Label{"Label", *parseGuid(format::kLabelClassGuid)};
inline constexpr Interface Frame{"Frame", *parseGuid(format::kFrameClassGuid)};
inline constexpr Interface CommandButton{"CommandButton",
                                         *parseGuid(format::kCommandButtonClassGuid)};
inline constexpr Interface Form{"Form", kFormClassId};
inline constexpr Interface Image{"Image", *parseGuid(format::kImageClassGuid)};
} // namespace interfaces

} // namespace forms
