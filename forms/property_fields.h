#pragma once
// The property items of each class: code, name and the member of the class's property set that
// holds the value. The member's type fixes the value's encoding (Text: text, Colour: colour,
// bool: Boolean, std::uint8_t: byte, std::uint16_t: word, std::int32_t: four-byte number, Rect,
// ClientRect, Font: font record, Picture: picture item), so reader and writer share this one list.
// Each list runs in ascending code order, the order in which the items are stored.

#include "forms/description.h"
#include "forms/format.h"

#include <string_view>
#include <type_traits>

namespace forms {

/// Calls `visit(code, name, member)` for every property of `properties`, in ascending code order.
template <typename P, typename Visit> void forEachField(P& properties, Visit&& visit) {
    using Plain = std::remove_const_t<P>;
    namespace f = format;
    if constexpr (std::is_same_v<Plain, FormProperties>) {
        visit(f::form::kCaption, std::string_view("Caption"), properties.caption);
        visit(f::form::kBackColor, std::string_view("BackColor"), properties.backColor);
        visit(f::form::kBorderStyle, std::string_view("BorderStyle"), properties.borderStyle);
        visit(f::form::kHelpContextId, std::string_view("HelpContextId"), properties.helpContextId);
        visit(f::form::kName, std::string_view("Name"), properties.name);
        visit(f::form::kMaxButton, std::string_view("MaxButton"), properties.maxButton);
        visit(f::form::kMinButton, std::string_view("MinButton"), properties.minButton);
        visit(f::form::kClientRect, std::string_view("ClientRect"), properties.clientRect);
        visit(f::form::kStartUpPosition, std::string_view("StartUpPosition"),
              properties.startUpPosition);
    } else if constexpr (std::is_same_v<Plain, FrameProperties>) {
        visit(f::frame::kRect, std::string_view("Rect"), properties.rect);
        visit(f::frame::kTabIndex, std::string_view("TabIndex"), properties.tabIndex);
    } else if constexpr (std::is_same_v<Plain, CommandButtonProperties>) {
        visit(f::command_button::kCaption, std::string_view("Caption"), properties.caption);
        visit(f::command_button::kRect, std::string_view("Rect"), properties.rect);
        visit(f::command_button::kTabIndex, std::string_view("TabIndex"), properties.tabIndex);
        visit(f::command_button::kFont, std::string_view("Font"), properties.font);
    } else if constexpr (std::is_same_v<Plain, LabelProperties>) {
        visit(f::label::kCaption, std::string_view("Caption"), properties.caption);
        visit(f::label::kBackColor, std::string_view("BackColor"), properties.backColor);
        visit(f::label::kForeColor, std::string_view("ForeColor"), properties.foreColor);
        visit(f::label::kRect, std::string_view("Rect"), properties.rect);
        visit(f::label::kTabIndex, std::string_view("TabIndex"), properties.tabIndex);
        visit(f::label::kBorderStyle, std::string_view("BorderStyle"), properties.borderStyle);
        visit(f::label::kAlignment, std::string_view("Alignment"), properties.alignment);
        visit(f::label::kFont, std::string_view("Font"), properties.font);
    } else {
        static_assert(std::is_same_v<Plain, ImageProperties>);
        visit(f::image::kPicture, std::string_view("Picture"), properties.picture);
        visit(f::image::kRect, std::string_view("Rect"), properties.rect);
        visit(f::image::kStretch, std::string_view("Stretch"), properties.stretch);
        visit(f::image::kBorderStyle, std::string_view("BorderStyle"), properties.borderStyle);
    }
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

} // namespace forms
