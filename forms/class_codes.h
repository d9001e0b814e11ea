#pragma once
// What the description's class codes stand for.

#include "forms/format.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace forms {

constexpr std::optional<format::ClassCode> toClassCode(std::uint8_t code) {
    switch (static_cast<format::ClassCode>(code)) {
    case format::ClassCode::Label:
    case format::ClassCode::Frame:
    case format::ClassCode::CommandButton:
    case format::ClassCode::Form:
    case format::ClassCode::Image:
        return static_cast<format::ClassCode>(code);
    }
    return std::nullopt;
}

constexpr std::string_view className(format::ClassCode code) {
    switch (code) {
    case format::ClassCode::Label:
        return "Label";
    case format::ClassCode::Frame:
        return "Frame";
    case format::ClassCode::CommandButton:
        return "CommandButton";
    case format::ClassCode::Form:
        return "Form";
    case format::ClassCode::Image:
        return "Image";
    }
    return "?";
}

/// Only the window and the panel are containers; a child list under any other record is an error.
constexpr bool canHoldChildren(format::ClassCode code) {
    return code == format::ClassCode::Form || code == format::ClassCode::Frame;
}

} // namespace forms
