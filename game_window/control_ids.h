#pragma once
// Form1's control ids: each control's place in the stored description, depth first.

#include <cstdint>

namespace game_window {

using ControlId = std::uint8_t;

inline constexpr int kSlotCount = 6;

namespace id {
inline constexpr ControlId Form1 = 0;
inline constexpr ControlId Frame1 = 1;
inline constexpr ControlId L7 = 8;      ///< the task board
inline constexpr ControlId Label1 = 9;  ///< the task heading
inline constexpr ControlId Label3 = 10; ///< the help mark
inline constexpr ControlId Label2 = 11; ///< the credit line
} // namespace id

// The slot's controls are stored from slot 6 down to slot 1.
constexpr ControlId doneButtonId(int slot) {
    return static_cast<ControlId>(8 - slot);
}
constexpr ControlId tileId(int slot) {
    return static_cast<ControlId>(18 - slot);
}
constexpr ControlId pieceId(int slot) {
    return static_cast<ControlId>(24 - slot);
}

static_assert(doneButtonId(1) == 7 && doneButtonId(6) == 2);
static_assert(tileId(1) == 17 && tileId(6) == 12);
static_assert(pieceId(1) == 23 && pieceId(6) == 18);

} // namespace game_window
