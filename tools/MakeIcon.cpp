// Writes the application icon as a Windows .ico file from the core's pixels: the 32 x 32 original,
// a 16 x 16 reduction and enlargements to 48 and 256 pixels for large icon views, all in the 16
// colours of the classic palette with a transparency mask.
// Usage: make-icon OUTPUT.ico
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

#include "core/Pixels.h"

namespace {

void Put16(std::vector<std::uint8_t>& out, unsigned value) {
    out.push_back(std::uint8_t(value));
    out.push_back(std::uint8_t(value >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// The image as an icon resource: a bitmap header of twice its height, the palette, the colour rows
// and the mask rows, both bottom-up and padded to whole 32-bit words.
std::vector<std::uint8_t> IconImage(const zur::IndexedImage& image) {
    const int colourStride = ((image.Width * 4 + 31) / 32) * 4;
    const int maskStride = ((image.Width + 31) / 32) * 4;
    std::vector<std::uint8_t> out;
    Put32(out, 40);
    Put32(out, std::uint32_t(image.Width));
    Put32(out, std::uint32_t(image.Height * 2));
    Put16(out, 1);
    Put16(out, 4);
    Put32(out, 0);
    Put32(out, std::uint32_t((colourStride + maskStride) * image.Height));
    for (int i = 0; i < 4; ++i) Put32(out, 0);
    for (std::size_t i = 0; i < 16; ++i) {
        const zur::Rgb c = i < image.Palette.size() ? image.Palette[i] : zur::Rgb{0, 0, 0};
        out.insert(out.end(), {c.Blue, c.Green, c.Red, 0});
    }
    for (int y = image.Height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(static_cast<std::size_t>(colourStride));
        for (int x = 0; x < image.Width; ++x) {
            const std::uint8_t index = image.TransparentAt(x, y) ? 0 : image.IndexAt(x, y);
            row[std::size_t(x / 2)] |= std::uint8_t(x % 2 ? index : index << 4);
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    for (int y = image.Height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(static_cast<std::size_t>(maskStride));
        for (int x = 0; x < image.Width; ++x)
            if (image.TransparentAt(x, y)) row[std::size_t(x / 8)] |= std::uint8_t(0x80 >> (x % 8));
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.ico\n", argv[0]);
        return 2;
    }
    const zur::IndexedImage& original = zur::IconImage();
    const std::vector<zur::IndexedImage> sizes = {original, zur::ScaledIcon(original, 16), zur::ScaledIcon(original, 48),
                                                  zur::ScaledIcon(original, 256)};
    std::vector<std::vector<std::uint8_t>> images;
    for (const zur::IndexedImage& image : sizes) images.push_back(IconImage(image));

    std::vector<std::uint8_t> file;
    Put16(file, 0);
    Put16(file, 1);  // an icon
    Put16(file, unsigned(images.size()));
    std::uint32_t offset = 6 + 16 * std::uint32_t(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        // A directory entry writes 256 pixels as 0.
        file.insert(file.end(), {std::uint8_t(sizes[i].Width % 256), std::uint8_t(sizes[i].Height % 256), 16, 0});
        Put16(file, 1);
        Put16(file, 4);
        Put32(file, std::uint32_t(images[i].size()));
        Put32(file, offset);
        offset += std::uint32_t(images[i].size());
    }
    for (const auto& image : images) file.insert(file.end(), image.begin(), image.end());

    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    return out ? 0 : 1;
}
