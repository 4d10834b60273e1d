// Writes the application icon as PNG files from the core's pixels, one for each size asked for
// (enlarged or reduced pixel by pixel), for the page's favicon and its web app manifest.
// Usage: make-png-icons PREFIX SIZE... (writes PREFIXSIZE.png)
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <zlib.h>

#include "core/Pixels.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint32_t Crc(const Bytes& data, std::size_t from) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = from; i < data.size(); ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void Big32(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(value >> shift));
}

void Chunk(Bytes& png, const char* type, const Bytes& data) {
    Big32(png, std::uint32_t(data.size()));
    const std::size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    Big32(png, Crc(png, start));
}

Bytes Zlib(const Bytes& raw) {
    uLongf size = compressBound(uLong(raw.size()));
    Bytes out(size);
    if (compress2(out.data(), &size, raw.data(), uLong(raw.size()), Z_BEST_COMPRESSION) != Z_OK) return {};
    out.resize(size);
    return out;
}

Bytes Png(const zur::IndexedImage& image) {
    Bytes header;
    Big32(header, std::uint32_t(image.Width));
    Big32(header, std::uint32_t(image.Height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, red, green, blue and alpha
    const Bytes rgba = zur::RgbaBytes(image);
    const std::size_t stride = std::size_t(image.Width) * 4;
    Bytes raw;
    for (std::size_t row = 0; row < std::size_t(image.Height); ++row) {
        // Each row as its difference from the row above, which for an enlarged icon is mostly nothing.
        raw.push_back(2);
        for (std::size_t i = row * stride; i < (row + 1) * stride; ++i)
            raw.push_back(std::uint8_t(rgba[i] - (row > 0 ? rgba[i - stride] : 0)));
    }
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", Zlib(raw));
    Chunk(png, "IEND", {});
    return png;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PREFIX SIZE...\n", argv[0]);
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        const Bytes png = Png(zur::ScaledIcon(zur::IconImage(), size));
        std::ofstream out(std::string(argv[1]) + argv[i] + ".png", std::ios::binary);
        out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
        if (!out) {
            std::fprintf(stderr, "%s: cannot write the icon of %d pixels\n", argv[0], size);
            return 1;
        }
    }
    return 0;
}
