#pragma once
// Code page 1251 (Cyrillic), the 8-bit encoding of the description's texts, to and from UTF-16.

#include <optional>
#include <string>
#include <string_view>

namespace forms {

/// Every byte decodes; 0x98, which the code page leaves unassigned, becomes U+0098 so that
/// decoding and encoding again give back the same bytes.
std::u16string decodeCp1251(std::string_view bytes);

/// Nothing when a character has no place in the code page.
std::optional<std::string> encodeCp1251(std::u16string_view text);

} // namespace forms
