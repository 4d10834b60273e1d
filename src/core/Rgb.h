// A colour as red, green and blue, for the pictures that the core describes pixel by pixel.
#pragma once

#include <cstdint>

namespace zur {

struct Rgb {
    std::uint8_t Red, Green, Blue;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

}  // namespace zur
