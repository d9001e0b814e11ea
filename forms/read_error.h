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

ReadError makeReadError(std::size_t offset, std::string_view context, std::string_view what);

/// An offset as errors show it: "0x" and at least four upper-case hex digits.
std::string hexOffset(std::size_t offset);
/// A byte as errors show it: "0x" and two upper-case hex digits.
std::string hexByte(std::uint8_t value);
/// A 32-bit value as errors show it: "0x" and eight upper-case hex digits.
std::string hexWord(std::uint32_t value);

} // namespace forms
