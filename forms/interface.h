#pragma once
// The interfaces through which a program reaches the run time's objects; a failed call is
// reported under its interface and member.

#include "forms/description.h"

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
inline constexpr Interface Label{
    "Label", {0x33ad4eda, 0x6699, 0x11cf, {0xb7, 0x0c, 0x00, 0xaa, 0x00, 0x60, 0xd3, 0x93}}};
inline constexpr Interface Frame{
    "Frame", {0x33ad4eea, 0x6699, 0x11cf, {0xb7, 0x0c, 0x00, 0xaa, 0x00, 0x60, 0xd3, 0x93}}};
inline constexpr Interface CommandButton{
    "CommandButton",
    {0x33ad4ef2, 0x6699, 0x11cf, {0xb7, 0x0c, 0x00, 0xaa, 0x00, 0x60, 0xd3, 0x93}}};
inline constexpr Interface Form{
    "Form", {0x33ad4f3a, 0x6699, 0x11cf, {0xb7, 0x0c, 0x00, 0xaa, 0x00, 0x60, 0xd3, 0x93}}};
inline constexpr Interface Image{
    "Image", {0x33ad4f92, 0x6699, 0x11cf, {0xb7, 0x0c, 0x00, 0xaa, 0x00, 0x60, 0xd3, 0x93}}};
} // namespace interfaces

} // namespace forms
