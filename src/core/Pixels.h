// The program's two built-in pictures, the solution window's backdrop and the application icon,
// handed out as palette and index rows so that every front end draws the very same pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Rgb.h"

namespace zur {

struct IndexedImage {
    int Width = 0, Height = 0;
    std::vector<Rgb> Palette;
    std::vector<std::uint8_t> Indexes;  // row by row from the top, one palette index a pixel
    std::vector<std::uint8_t> Mask;     // 1 where the picture is transparent; empty when it is opaque

    std::uint8_t IndexAt(int x, int y) const { return Indexes[std::size_t(y) * std::size_t(Width) + std::size_t(x)]; }
    Rgb ColourAt(int x, int y) const { return Palette[IndexAt(x, y)]; }
    bool TransparentAt(int x, int y) const {
        return !Mask.empty() && Mask[std::size_t(y) * std::size_t(Width) + std::size_t(x)];
    }
};

// 590 by 280 pixels in four colours: the rock band with the tunnel passage.
const IndexedImage& BackdropImage();

// 32 by 32 pixels of the classic palette with a mask: a burning torch.
const IndexedImage& IconImage();

// The picture at size by size pixels: enlarged pixel by pixel (nearest neighbour), or reduced by
// taking of each block of pixels its most frequent opaque colour, so that thin outlines survive.
IndexedImage ScaledIcon(const IndexedImage& image, int size);

// The picture's pixels row by row from the top, each as 0xAARRGGBB: opaque in its colour, or 0
// where the picture is transparent. In memory on a little-endian machine that is B, G, R, A, as
// both toolkits' 32-bit images hold them.
std::vector<std::uint32_t> ArgbPixels(const IndexedImage& image);
// The same pixels as bytes in the order red, green, blue, alpha, as a browser's canvas and a PNG
// file take them.
std::vector<std::uint8_t> RgbaBytes(const IndexedImage& image);

}  // namespace zur
