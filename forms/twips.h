#pragma once
// Measures: the description and the program speak twips, the screen speaks pixels.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace forms {

inline constexpr int kTwipsPerPixel = 15;

/// Rounds an edge in twips to the nearest pixel edge, halves upwards. Edges are rounded, never
/// sizes: a control's right edge is rounded from left + width, so two edges that meet in twips
/// meet on the screen, and a width that is not a whole number of pixels (5800 twips) takes the
/// pixel its edges give it.
constexpr int pixelEdge(std::int64_t twips) {
    const std::int64_t doubled = 2 * twips + kTwipsPerPixel;
    const std::int64_t divisor = 2 * kTwipsPerPixel;
    const std::int64_t quotient = doubled / divisor;
    return static_cast<int>((doubled % divisor < 0) ? quotient - 1 : quotient);
}

/// The same rounding for a position that the program computes, which need not be whole twips.
/// A finite Single reaches about 10^37 pixels: beyond 2^24 - 1, the most Qt keeps in a widget's
/// geometry, a position is held there, far off every screen, and still fits an int.
inline int pixelPosition(double twips) {
    constexpr double kLimit = (1 << 24) - 1;
    return static_cast<int>(std::clamp(std::floor(twips / kTwipsPerPixel + 0.5), -kLimit, kLimit));
}

constexpr double twipsFromPixels(int pixels) {
    return double(pixels) * kTwipsPerPixel;
}

static_assert(pixelEdge(8570) == 571 && pixelEdge(8570 + 6270) == 989);
static_assert(pixelEdge(7800) == 520 && pixelEdge(-97) == -6 && pixelEdge(-98) == -7);

} // namespace forms
