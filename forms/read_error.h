#pragma once
// The one shape of every read error's message:
//     offset 0x0101 (record 0 "Form1"): property code 0x00 after 0x19, codes must ascend
// The offset is the byte where the fault was found, the context in parentheses the path to the
// structure being read, and the rest says what was found and what was expected.

#include "forms/read_result.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace forms {

/// Where a read stands, as the parenthesis of an error shows it: a few views and numbers, cheap
/// to make, that become text only once a fault is found. Shown as
///     label [index] ["name"][, property 0xCC propertyName][, part]
/// e.g. `header`, `record 3 "L7"`, `after record 3 "L7"`,
/// `record 5 "Im1", property 0x02 Picture, bitmap`.
struct ErrorContext {
    static constexpr std::size_t kNoIndex = static_cast<std::size_t>(-1);

    std::string_view label{};
    std::size_t index = kNoIndex;    ///< left out when kNoIndex
    std::string_view name{};         ///< left out when empty, else quoted
    std::uint8_t propertyCode = 0;   ///< shown with propertyName
    std::string_view propertyName{}; ///< the property clause is left out when empty
    std::string_view part{};         ///< left out when empty

    std::string text() const;
};

ReadError makeReadError(std::size_t offset, std::string_view context, std::string_view what);
ReadError makeReadError(std::size_t offset, const ErrorContext& context, std::string_view what);

/// An offset as errors show it: "0x" and at least four upper-case hex digits.
std::string hexOffset(std::size_t offset);
/// A byte as errors show it: "0x" and two upper-case hex digits.
std::string hexByte(std::uint8_t value);
/// A 32-bit value as errors show it: "0x" and eight upper-case hex digits.
std::string hexWord(std::uint32_t value);

} // namespace forms
