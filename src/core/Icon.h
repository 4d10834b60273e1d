// The application icon: a burning torch, 32 by 32 pixels in the 16 colours of the classic palette.
#pragma once

#include <array>
#include <string_view>

#include "core/Rgb.h"

namespace zur {

inline constexpr int IconSize = 32;

// One character a pixel; "." is transparent.
inline constexpr std::array<std::string_view, IconSize> IconPixels = {
    "................................",
    "...............R................",
    "..............RR................",
    "..............RRR.......R.......",
    ".............RRRR......RR.......",
    "......R......RRYRR....RRR.......",
    "......RR....RRYYRR...RRRR.......",
    "......RRR..RRYYYYRR.RRRR........",
    ".......RRRRRRYYYYYRRRRRR........",
    ".......RRRRRYYYWYYYRRRR.........",
    "........RRRYYYWWWYYYRRR.........",
    "........RRYYYWWWWWYYYRR.........",
    "........RRYYWWWWWWWYYRR.........",
    "........RRYYWWWWWWWYYRR.........",
    ".........RRYYWWWWWYYRR..........",
    "..........RRYYYYYYYRR...........",
    "........KKKKKKKKKKKKKKK.........",
    "........KSSSSSSSGGGGGGK.........",
    ".........KSSSSSSGGGGGK..........",
    "..........KKKKKKKKKKK...........",
    "............KOOOMMMK............",
    "............KOOOMMMK............",
    "............KOOOMMMK............",
    "............KOOOMMMK............",
    "............KOOOMMMK............",
    "............KOOOMMMK............",
    ".............KOOMMK.............",
    ".............KOOMMK.............",
    ".............KOOMMK.............",
    ".............KOOMMK.............",
    ".............KKKKKK.............",
    "................................",
};

struct IconColour {
    char Key;
    Rgb Colour;
    int PaletteIndex;  // its place in the classic 16-colour palette
};

inline constexpr std::array<IconColour, 8> IconColours = {{
    {'K', {0, 0, 0}, 0},        // black outline
    {'M', {128, 0, 0}, 1},      // maroon: the handle's shade
    {'O', {128, 128, 0}, 3},    // olive: the handle's wood
    {'S', {192, 192, 192}, 7},  // silver: the cup's lit side
    {'G', {128, 128, 128}, 8},  // grey: the cup's shade
    {'R', {255, 0, 0}, 9},      // red flame
    {'Y', {255, 255, 0}, 11},   // yellow flame
    {'W', {255, 255, 255}, 15}, // the flame's white heart
}};

}  // namespace zur
