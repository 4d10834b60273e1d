// The solution window's backdrop: a rock band with the tunnel passage, described pixel by pixel
// so that every front end draws the very same picture.
#pragma once

#include <array>
#include <cstdint>

#include "core/Rgb.h"

namespace zur {

inline constexpr int BackdropWidth = 590;
inline constexpr int BackdropHeight = 280;

enum class BackdropColour : std::uint8_t { Silver, Brown, DarkGrey, Black };

inline constexpr std::array<Rgb, 4> BackdropPalette = {{
    {192, 192, 192},  // silver: the fields before and behind the tunnel
    {128, 64, 0},     // brown: the rock
    {128, 128, 128},  // dark grey: the passage and the rock's edges
    {0, 0, 0},        // black: the rock's outer edges
}};

constexpr BackdropColour BackdropColourAt(int x, int y) {
    using enum BackdropColour;
    if (x <= 203 || x >= 387) return Silver;
    if (x == 204 || x == 386) return Black;
    if (x == 205 || x == 385) return DarkGrey;
    if (y >= 132 && y <= 264) return DarkGrey;  // the passage
    if (x == 384 && y == 131) return DarkGrey;
    return Brown;
}

}  // namespace zur
