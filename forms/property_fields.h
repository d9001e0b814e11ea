#pragma once
// The property items of each class: code, name and the member of the class's property set that
// holds the value. The member's type fixes the value's encoding (Text: text, Colour: colour,
// bool: Boolean, std::uint8_t: byte, std::uint16_t: word, std::int32_t: four-byte number, Rect,
// ClientRect, Font: font record, Picture: picture item), so reader and writer share this one list.
// Each list runs in ascending code order, the order in which the items are stored.

#include "forms/description.h"
#include "forms/format.h"

#include <cstdint>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace forms {

namespace detail {

template <typename P, typename M> struct Field {
    std::uint8_t code;
    std::string_view name;
    M P::*member;
};

template <typename P, typename M>
constexpr Field<P, M> field(std::uint8_t code, std::string_view name, M P::*member) {
    return {code, name, member};
}

/// The fields of property set `P`, as a tuple of Field.
template <typename P> constexpr auto fieldsOf() {
    namespace f = format;
    if constexpr (std::is_same_v<P, FormProperties>) {
        using T = FormProperties;
        return std::tuple(field(f::form::kCaption, "Caption", &T::caption),
                          field(f::form::kBackColor, "BackColor", &T::backColor),
                          field(f::form::kBorderStyle, "BorderStyle", &T::borderStyle),
                          field(f::form::kHelpContextId, "HelpContextId", &T::helpContextId),
                          field(f::form::kName, "Name", &T::name),
                          field(f::form::kMaxButton, "MaxButton", &T::maxButton),
                          field(f::form::kMinButton, "MinButton", &T::minButton),
                          field(f::form::kClientRect, "ClientRect", &T::clientRect),
                          field(f::form::kStartUpPosition, "StartUpPosition", &T::startUpPosition));
    } else if constexpr (std::is_same_v<P, FrameProperties>) {
        using T = FrameProperties;
        return std::tuple(field(f::frame::kRect, "Rect", &T::rect),
                          field(f::frame::kTabIndex, "TabIndex", &T::tabIndex));
    } else if constexpr (std::is_same_v<P, CommandButtonProperties>) {
        using T = CommandButtonProperties;
        return std::tuple(field(f::command_button::kCaption, "Caption", &T::caption),
                          field(f::command_button::kRect, "Rect", &T::rect),
                          field(f::command_button::kTabIndex, "TabIndex", &T::tabIndex),
                          field(f::command_button::kFont, "Font", &T::font));
    } else if constexpr (std::is_same_v<P, LabelProperties>) {
        using T = LabelProperties;
        return std::tuple(field(f::label::kCaption, "Caption", &T::caption),
                          field(f::label::kBackColor, "BackColor", &T::backColor),
                          field(f::label::kForeColor, "ForeColor", &T::foreColor),
                          field(f::label::kRect, "Rect", &T::rect),
                          field(f::label::kTabIndex, "TabIndex", &T::tabIndex),
                          field(f::label::kBorderStyle, "BorderStyle", &T::borderStyle),
                          field(f::label::kAlignment, "Alignment", &T::alignment),
                          field(f::label::kFont, "Font", &T::font));
    } else {
        static_assert(std::is_same_v<P, ImageProperties>);
        using T = ImageProperties;
        return std::tuple(field(f::image::kPicture, "Picture", &T::picture),
                          field(f::image::kRect, "Rect", &T::rect),
                          field(f::image::kStretch, "Stretch", &T::stretch),
                          field(f::image::kBorderStyle, "BorderStyle", &T::borderStyle));
    }
}

template <typename P> inline constexpr auto kFields = fieldsOf<P>();

} // namespace detail

/// Calls `visit(code, name, member)` for every property of `properties`, in ascending code order.
template <typename P, typename Visit> void forEachField(P& properties, Visit&& visit) {
    std::apply(
        [&](const auto&... field) {
            (visit(field.code, field.name, properties.*field.member), ...);
        },
        detail::kFields<std::remove_const_t<P>>);
}

/// Calls `visit(name, member)` for the property of `properties` whose code is `code`, and says
/// whether there is one: a chain of compares with constant codes that stops at the first match.
template <typename P, typename Visit>
bool visitField(P& properties, std::uint8_t code, Visit&& visit) {
    return std::apply(
        [&](const auto&... field) {
            return ((field.code == code && (visit(field.name, properties.*field.member), true)) ||
                    ...);
        },
        detail::kFields<std::remove_const_t<P>>);
}

/// The empty property set of a class, the alternative of Properties that its records hold.
inline Properties emptyProperties(format::ClassCode code) {
    switch (code) {
    case format::ClassCode::Form:
        return FormProperties{};
    case format::ClassCode::Frame:
        return FrameProperties{};
    case format::ClassCode::CommandButton:
        return CommandButtonProperties{};
    case format::ClassCode::Label:
        return LabelProperties{};
    case format::ClassCode::Image:
        break;
    }
    return ImageProperties{};
}

/// The name of property `code` of a class; empty when the class has none of that code.
inline std::string_view propertyName(format::ClassCode classCode, std::uint8_t code) {
    std::string_view name;
    Properties properties = emptyProperties(classCode);
    std::visit([&](auto& p) { visitField(p, code, [&](std::string_view n, auto&) { name = n; }); },
               properties);
    return name;
}

} // namespace forms
