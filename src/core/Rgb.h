// Colours as red, green and blue, and the classic 16-colour palette that the pictures and the
// windows are drawn in.
#pragma once

#include <array>
#include <cstdint>

namespace zur {

struct Rgb {
    std::uint8_t Red, Green, Blue;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

// The classic palette, in its usual order: a picture of 16 colours indexes into it.
inline constexpr std::array<Rgb, 16> ClassicPalette = {{
    {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},  {0, 0, 128},   {128, 0, 128},
    {0, 128, 128},   {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, {0, 255, 0},   {255, 255, 0},
    {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
}};

inline constexpr Rgb clBlack = ClassicPalette[0];
inline constexpr Rgb clMaroon = ClassicPalette[1];
inline constexpr Rgb clSilver = ClassicPalette[7];  // the classic button face
inline constexpr Rgb clGray = ClassicPalette[8];
inline constexpr Rgb clWhite = ClassicPalette[15];

}  // namespace zur
