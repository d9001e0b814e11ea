#pragma once
// GUIDs: the Windows layout in which the description stores them, and their written form
// "33ad4f3a-6699-11cf-b70c-00aa0060d393".

#include "forms/description.h"
#include "forms/format.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace forms {

/// The stored layout: data1, data2 and data3 little-endian, then data4 in its written order.
Guid readGuid(std::span<const std::byte, format::kGuidSize> stored);
void writeGuid(std::span<std::byte, format::kGuidSize> stored, const Guid& guid);

/// Parses "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" (hex digits of either case, no braces).
constexpr std::optional<Guid> parseGuid(std::string_view text);
/// The written form in lower case.
std::string formatGuid(const Guid& guid);

// --- implementation of the constexpr parser ---

namespace detail {

constexpr int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

/// Reads `count` hex digits from `text` at `*pos`, skipping the dashes of the written form.
constexpr std::optional<std::uint32_t> hexRun(std::string_view text, std::size_t& pos, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) {
        const int digit = hexDigit(text[pos++]);
        if (digit < 0) {
            return std::nullopt;
        }
        value = (value << 4) | static_cast<std::uint32_t>(digit);
    }
    return value;
}

} // namespace detail

constexpr std::optional<Guid> parseGuid(std::string_view text) {
    constexpr std::size_t kWrittenSize = 36;
    if (text.size() != kWrittenSize || text[8] != '-' || text[13] != '-' || text[18] != '-' ||
        text[23] != '-') {
        return std::nullopt;
    }
    Guid guid;
    std::size_t pos = 0;
    const auto data1 = detail::hexRun(text, pos, 8);
    ++pos;
    const auto data2 = detail::hexRun(text, pos, 4);
    ++pos;
    const auto data3 = detail::hexRun(text, pos, 4);
    ++pos;
    if (!data1 || !data2 || !data3) {
        return std::nullopt;
    }
    guid.data1 = *data1;
    guid.data2 = static_cast<std::uint16_t>(*data2);
    guid.data3 = static_cast<std::uint16_t>(*data3);
    for (std::size_t i = 0; i < guid.data4.size(); ++i) {
        if (i == 2) {
            ++pos; // the dash between the fourth and the fifth group
        }
        const auto octet = detail::hexRun(text, pos, 2);
        if (!octet) {
            return std::nullopt;
        }
        guid.data4[i] = static_cast<std::uint8_t>(*octet);
    }
    return guid;
}

/// The run time's class identifier of `Form`, which the description header names.
inline constexpr Guid kFormClassId = *parseGuid(format::kFormClassGuid);

} // namespace forms
