// The backdrop's and the icon's pixels, made once from their descriptions below.
#include "core/Pixels.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace zur {

namespace {

enum BackdropColour : std::uint8_t { Silver, Brown, DarkGrey, Black };

std::uint8_t BackdropColourAt(int x, int y) {
    if (x <= 203 || x >= 387) return Silver;  // the fields before and behind the tunnel
    if (x == 204 || x == 386) return Black;   // the rock's outer edges
    if (x == 205 || x == 385) return DarkGrey;
    if (y >= 132 && y <= 264) return DarkGrey;  // the passage
    if (x == 384 && y == 131) return DarkGrey;
    return Brown;
}

// One character a pixel; "." is transparent. The letters are keys of IconKeys.
constexpr std::array<std::string_view, 32> IconRows = {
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

struct IconKey {
    char Key;
    std::uint8_t PaletteIndex;  // into the classic palette
};

constexpr std::array<IconKey, 8> IconKeys = {{
    {'K', 0},   // black outline
    {'M', 1},   // maroon: the handle's shade
    {'O', 3},   // olive: the handle's wood
    {'S', 7},   // silver: the cup's lit side
    {'G', 8},   // grey: the cup's shade
    {'R', 9},   // red flame
    {'Y', 11},  // yellow flame
    {'W', 15},  // the flame's white heart
}};

}  // namespace

const IndexedImage& BackdropImage() {
    static const IndexedImage image = [] {
        IndexedImage picture{590, 280, {clSilver, {128, 64, 0}, clGray, clBlack}, {}, {}};
        picture.Indexes.reserve(std::size_t(picture.Width) * std::size_t(picture.Height));
        for (int y = 0; y < picture.Height; ++y)
            for (int x = 0; x < picture.Width; ++x) picture.Indexes.push_back(BackdropColourAt(x, y));
        return picture;
    }();
    return image;
}

const IndexedImage& IconImage() {
    static const IndexedImage image = [] {
        IndexedImage icon{32, 32, {ClassicPalette.begin(), ClassicPalette.end()}, {}, {}};
        for (std::string_view row : IconRows)
            for (char key : row) {
                std::uint8_t index = 0;
                for (const IconKey& k : IconKeys)
                    if (k.Key == key) index = k.PaletteIndex;
                icon.Indexes.push_back(index);
                icon.Mask.push_back(key == '.');
            }
        return icon;
    }();
    return image;
}

IndexedImage ScaledIcon(const IndexedImage& image, int size) {
    IndexedImage scaled{size, size, image.Palette, {}, {}};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The block of source pixels that this pixel stands for (a single pixel when enlarging).
            const int x0 = x * image.Width / size, x1 = std::max(x0 + 1, (x + 1) * image.Width / size);
            const int y0 = y * image.Height / size, y1 = std::max(y0 + 1, (y + 1) * image.Height / size);
            std::array<int, 256> votes{};
            int opaque = 0;
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx)
                    if (!image.TransparentAt(sx, sy)) ++opaque, ++votes[image.IndexAt(sx, sy)];
            const int pixels = (x1 - x0) * (y1 - y0);
            std::uint8_t best = 0;
            for (int i = 1; i < 256; ++i)
                if (votes[std::size_t(i)] > votes[best]) best = std::uint8_t(i);
            scaled.Indexes.push_back(best);
            scaled.Mask.push_back(2 * opaque < pixels);  // opaque where at least half the block is
        }
    return scaled;
}

std::vector<std::uint32_t> ArgbPixels(const IndexedImage& image) {
    std::vector<std::uint32_t> pixels(std::size_t(image.Width) * std::size_t(image.Height));
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x) {
            const Rgb c = image.ColourAt(x, y);
            pixels[std::size_t(y) * std::size_t(image.Width) + std::size_t(x)] =
                image.TransparentAt(x, y) ? 0u : 0xff000000u | std::uint32_t(c.Red) << 16 | std::uint32_t(c.Green) << 8 | c.Blue;
        }
    return pixels;
}

std::vector<std::uint8_t> RgbaBytes(const IndexedImage& image) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(std::size_t(image.Width) * std::size_t(image.Height) * 4);
    for (const std::uint32_t argb : ArgbPixels(image))
        for (const int shift : {16, 8, 0, 24}) bytes.push_back(std::uint8_t(argb >> shift));
    return bytes;
}

}  // namespace zur
