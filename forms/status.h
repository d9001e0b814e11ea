#pragma once
// The 32-bit status that the run time's properties and methods return: negative on failure.

#include <cstdint>

namespace forms {

struct [[nodiscard]] Status {
    std::int32_t value = 0;
    constexpr bool failed() const { return value < 0; }
    friend constexpr bool operator==(Status, Status) = default;
};

inline constexpr Status kOk{0};
/// Unspecified failure.
inline constexpr Status kFailed{static_cast<std::int32_t>(0x80004005u)};

} // namespace forms
