// The backdrop's and the icon's pixels, and the icon at other sizes.
#include <gtest/gtest.h>

#include "core/Pixels.h"

namespace zur {
namespace {

TEST(Backdrop, BandAndPassage) {
    const IndexedImage& backdrop = BackdropImage();
    ASSERT_EQ(backdrop.Width, 590);
    ASSERT_EQ(backdrop.Height, 280);
    EXPECT_TRUE(backdrop.Mask.empty());
    const Rgb silver{192, 192, 192}, brown{128, 64, 0}, grey{128, 128, 128}, black{0, 0, 0};
    struct Case {
        int x, y;
        Rgb colour;
    };
    for (const Case& c : {Case{0, 0, silver}, Case{203, 279, silver}, Case{204, 0, black}, Case{205, 140, grey},
                          Case{206, 0, brown}, Case{384, 130, brown}, Case{384, 131, grey}, Case{383, 131, brown},
                          Case{206, 132, grey}, Case{384, 264, grey}, Case{300, 265, brown}, Case{384, 279, brown},
                          Case{385, 279, grey}, Case{386, 5, black}, Case{387, 0, silver}, Case{589, 279, silver}}) {
        EXPECT_EQ(backdrop.ColourAt(c.x, c.y), c.colour) << c.x << "," << c.y;
    }
}

TEST(Icon, ATorchOfTheClassicPaletteOnATransparentGround) {
    const IndexedImage& icon = IconImage();
    ASSERT_EQ(icon.Width, 32);
    ASSERT_EQ(icon.Height, 32);
    ASSERT_EQ(icon.Palette.size(), 16u);
    ASSERT_EQ(icon.Mask.size(), 32u * 32u);
    EXPECT_TRUE(icon.TransparentAt(0, 0));
    EXPECT_FALSE(icon.TransparentAt(15, 1));
    EXPECT_EQ(icon.ColourAt(15, 1), (Rgb{255, 0, 0})) << "the flame's tip";
    EXPECT_EQ(icon.ColourAt(8, 16), (Rgb{0, 0, 0})) << "the cup's outline";
}

TEST(Icon, EnlargedPixelByPixel) {
    const IndexedImage& icon = IconImage();
    for (int size : {64, 128, 256}) {
        const IndexedImage big = ScaledIcon(icon, size);
        const int f = size / 32;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                ASSERT_EQ(big.IndexAt(x, y), icon.IndexAt(x / f, y / f)) << size << ": " << x << "," << y;
                ASSERT_EQ(big.TransparentAt(x, y), icon.TransparentAt(x / f, y / f));
            }
    }
}

TEST(Icon, ReducedKeepingTheOutline) {
    const IndexedImage small = ScaledIcon(IconImage(), 16);
    ASSERT_EQ(small.Width, 16);
    ASSERT_EQ(small.Indexes.size(), 256u);
    EXPECT_TRUE(small.TransparentAt(0, 0));
    int outline = 0, flame = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            if (small.TransparentAt(x, y)) continue;
            outline += small.IndexAt(x, y) == 0;
            flame += small.IndexAt(x, y) == 9;
        }
    EXPECT_GT(outline, 8);
    EXPECT_GT(flame, 8);
}

// The export that both front ends draw from: each pixel's colour, opaque, and 0 where the picture
// is transparent.
TEST(Pixels, ArgbPixelsAreTheColoursAndTheMask) {
    const IndexedImage& icon = IconImage();
    const std::vector<std::uint32_t> pixels = ArgbPixels(icon);
    ASSERT_EQ(pixels.size(), std::size_t(icon.Width * icon.Height));
    int transparent = 0;
    for (int y = 0; y < icon.Height; ++y)
        for (int x = 0; x < icon.Width; ++x) {
            const std::uint32_t p = pixels[std::size_t(y * icon.Width + x)];
            const Rgb c = icon.ColourAt(x, y);
            if (icon.TransparentAt(x, y)) {
                EXPECT_EQ(p, 0u);
                ++transparent;
            } else {
                EXPECT_EQ(p, 0xff000000u | std::uint32_t(c.Red) << 16 | std::uint32_t(c.Green) << 8 | c.Blue) << x << "," << y;
            }
        }
    EXPECT_GT(transparent, 0);
    EXPECT_EQ(ArgbPixels(BackdropImage())[0], 0xffc0c0c0u) << "the silver field at the top-left";
}

// The same pixels in the byte order of a canvas and a PNG file: red, green, blue, alpha.
TEST(Pixels, RgbaBytesFollowTheArgbPixels) {
    const IndexedImage& icon = IconImage();
    const std::vector<std::uint32_t> pixels = ArgbPixels(icon);
    const std::vector<std::uint8_t> bytes = RgbaBytes(icon);
    ASSERT_EQ(bytes.size(), pixels.size() * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const std::uint32_t from = std::uint32_t(bytes[4 * i]) << 16 | std::uint32_t(bytes[4 * i + 1]) << 8 |
                                   bytes[4 * i + 2] | std::uint32_t(bytes[4 * i + 3]) << 24;
        ASSERT_EQ(from, pixels[i]) << "pixel " << i;
    }
}

}  // namespace
}  // namespace zur
