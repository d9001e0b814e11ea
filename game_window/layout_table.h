#pragma once
// Form1's layout table: every stored value of the window and its 23 controls, in storing order.
// The build turns it, with the six picture pieces, into the description built into the program.

#include "forms/description.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace game_window {

/// One record of the layout table. Captions are kept as Unicode source text and encoded when the
/// description is written; a picture is named by its task slot, whose bitmap the build supplies.
struct LayoutRecord {
    std::string_view name{};
    forms::format::ClassCode classCode = forms::format::ClassCode::Form;
    std::size_t parent = forms::kNoParent; ///< row of the container; kNoParent for Form1
    std::u16string_view caption{};         ///< empty: no Caption item
    int pictureSlot = 0;                   ///< Image rows: the slot of the bitmap shown, 1 to 6
    forms::Properties properties{};        ///< everything else; caption and picture left unset
};

/// The 24 records, Form1's first and then its controls depth first; a row's index is its control
/// id.
std::span<const LayoutRecord> layoutTable();

} // namespace game_window
