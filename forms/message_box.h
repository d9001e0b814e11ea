#pragma once
// The run time's message box, styled by the bit layout of the Windows message-box styles.

#include <cstdint>
#include <optional>
#include <string_view>

namespace forms {

namespace message_box {
// Buttons field (bits 0 to 3).
inline constexpr std::int32_t kOkOnly = 0x0;
inline constexpr std::int32_t kOkCancel = 0x1;
inline constexpr std::int32_t kAbortRetryIgnore = 0x2;
inline constexpr std::int32_t kYesNoCancel = 0x3;
inline constexpr std::int32_t kYesNo = 0x4;
inline constexpr std::int32_t kRetryCancel = 0x5;
// Icon field (bits 4 to 7).
inline constexpr std::int32_t kCritical = 0x10;
inline constexpr std::int32_t kQuestion = 0x20;
inline constexpr std::int32_t kExclamation = 0x30;
inline constexpr std::int32_t kInformation = 0x40;
} // namespace message_box

/// The results: the button that closed the box.
namespace message_box_answer {
inline constexpr std::int32_t kOk = 1;
inline constexpr std::int32_t kCancel = 2;
inline constexpr std::int32_t kAbort = 3;
inline constexpr std::int32_t kRetry = 4;
inline constexpr std::int32_t kIgnore = 5;
inline constexpr std::int32_t kYes = 6;
inline constexpr std::int32_t kNo = 7;
} // namespace message_box_answer

/// Shows a modal message box owned by the start-up window and returns the button chosen.
/// The texts stay the caller's. A box that cannot be shown raises the run-time error.
std::int32_t msgBox(std::u16string_view prompt, std::int32_t style,
                    std::optional<std::u16string_view> title = std::nullopt,
                    std::optional<std::u16string_view> helpFile = std::nullopt,
                    std::optional<std::int32_t> context = std::nullopt);

} // namespace forms
