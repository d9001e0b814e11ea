#pragma once
// The project image built into the executable: project header, Form1's form table entry and its
// stored description with the six picture pieces. Generated at build time by write_description.

#include <cstddef>
#include <span>

namespace game_window {

/// The whole image, from the project header's first byte; read-only and 4-byte aligned.
std::span<const std::byte> embeddedProject();

} // namespace game_window
