#pragma once
// The stored window description as a plain tree: what the reader produces and the writer takes.
// Texts and pictures are views; whoever builds a tree keeps the bytes they point into alive.

#include "forms/format.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

namespace forms {

/// A GUID in its written form; stored in the Windows layout (see guid.h).
struct Guid {
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::array<std::uint8_t, 8> data4{};
    friend bool operator==(const Guid&, const Guid&) = default;
};

/// A colour as stored: 0x00BBGGRR.
struct Colour {
    std::uint32_t value = 0;
    constexpr std::uint8_t red() const { return value & 0xFF; }
    constexpr std::uint8_t green() const { return (value >> 8) & 0xFF; }
    constexpr std::uint8_t blue() const { return (value >> 16) & 0xFF; }
    friend bool operator==(const Colour&, const Colour&) = default;
};

/// A control's rectangle in twips, from its parent's top-left corner.
struct Rect {
    std::uint16_t left = 0;
    std::uint16_t top = 0;
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

/// The window's client rectangle in twips.
struct ClientRect {
    std::uint32_t left = 0;
    std::uint32_t top = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    friend bool operator==(const ClientRect&, const ClientRect&) = default;
};

/// Text in code page 1251, without its NUL; a view into the description.
struct Text {
    std::string_view bytes;
    friend bool operator==(const Text&, const Text&) = default;
};

struct Font {
    std::uint16_t charset = 0;
    std::uint8_t flags = 0;
    std::uint16_t weight = 400;
    std::uint32_t size = 0; ///< in 1/10000 point
    std::string_view face;  ///< 8-bit, a view into the description
    bool italic() const { return flags & format::kFontItalic; }
    bool underline() const { return flags & format::kFontUnderline; }
    bool bold() const { return weight >= 700; }
    friend bool operator==(const Font&, const Font&) = default;
};

/// The facts of a validated 24-bit bitmap file that a decoder needs.
struct BitmapInfo {
    std::int32_t width = 0;
    std::int32_t height = 0;     ///< positive: bottom-up rows
    std::uint32_t rowStride = 0; ///< bytes per row, padded to a multiple of 4
    friend bool operator==(const BitmapInfo&, const BitmapInfo&) = default;
};

/// A picture item: one whole bitmap file, a view into the description.
struct Picture {
    std::span<const std::byte> file;
    BitmapInfo info;
    std::span<const std::byte> pixels() const { return file.subspan(format::kBitmapPixelOffset); }
};

struct FormProperties {
    std::optional<Text> caption;
    std::optional<Colour> backColor; ///< item 0x19
    std::optional<std::uint8_t> borderStyle;
    std::optional<std::int32_t> helpContextId; ///< item 0x23
    std::optional<Text> name;                  ///< item 0x24
    std::optional<bool> maxButton;
    std::optional<bool> minButton;
    std::optional<ClientRect> clientRect;
    std::optional<std::uint8_t> startUpPosition;
};

struct FrameProperties {
    std::optional<Rect> rect;
    std::optional<std::uint16_t> tabIndex;
};

struct CommandButtonProperties {
    std::optional<Text> caption;
    std::optional<Rect> rect;
    std::optional<std::uint16_t> tabIndex;
    std::optional<Font> font;
};

struct LabelProperties {
    std::optional<Text> caption;
    std::optional<Colour> backColor;
    std::optional<Colour> foreColor;
    std::optional<Rect> rect;
    std::optional<std::uint16_t> tabIndex;
    std::optional<std::uint8_t> borderStyle;
    std::optional<std::uint8_t> alignment;
    std::optional<Font> font;
};

struct ImageProperties {
    std::optional<Picture> picture;
    std::optional<Rect> rect;
    std::optional<bool> stretch;
    std::optional<std::uint8_t> borderStyle;
};

/// One property set per class; the alternative always matches the record's class code.
using Properties = std::variant<FormProperties, FrameProperties, CommandButtonProperties,
                                LabelProperties, ImageProperties>;

inline constexpr std::size_t kNoParent = static_cast<std::size_t>(-1);

struct ControlRecord {
    std::uint8_t id = 0;   ///< equal to the record's index in storing order
    std::string_view name; ///< ASCII letters and digits, a view into the description
    format::ClassCode classCode = format::ClassCode::Form;
    std::size_t parent = kNoParent; ///< index of the parent record; kNoParent for the form
    Properties properties;
    std::size_t offset = 0; ///< where the record starts in the description (reader only)
};

/// A whole description: the form's record first, then the controls depth first.
struct Description {
    Guid formId;
    Guid interfaceId;
    Guid classId;
    std::vector<ControlRecord> records;

    std::uint8_t controlCount() const { return static_cast<std::uint8_t>(records.size() - 1); }
};

} // namespace forms
