// Writes the program's icon, from the core's pixels, in every file that the three programs ship it in:
// PNGs for the icon theme and the page, a maskable PNG for an installed web app, icon files for
// Windows and the page's favicon, and the scalable SVG of the icon theme.
// Usage: make-icons png FILE SIZE
//        make-icons maskable FILE SIZE
//        make-icons ico FILE SIZE:bmp|png...
//        make-icons svg FILE
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <zlib.h>

#include "core/Pixels.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void Little16(Bytes& out, unsigned value) {
    out.push_back(std::uint8_t(value));
    out.push_back(std::uint8_t(value >> 8));
}

void Little32(Bytes& out, std::uint32_t value) {
    Little16(out, value & 0xFFFF);
    Little16(out, value >> 16);
}

void Big32(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(value >> shift));
}

// ---- PNG ----

void Chunk(Bytes& png, const char* type, const Bytes& data) {
    Big32(png, std::uint32_t(data.size()));
    const std::size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    Big32(png, std::uint32_t(crc32(0, png.data() + start, uInt(png.size() - start))));
}

Bytes Deflate(const Bytes& raw) {
    uLongf size = compressBound(uLong(raw.size()));
    Bytes out(size);
    if (compress2(out.data(), &size, raw.data(), uLong(raw.size()), Z_BEST_COMPRESSION) != Z_OK) return {};
    out.resize(size);
    return out;
}

int Paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// The rows filtered by one of PNG's five filters, each row led by its filter's number. Which filter
// packs smallest depends on the picture, so the caller tries them all.
Bytes Filtered(const std::vector<Bytes>& rows, std::uint8_t filter, std::size_t bytesPerPixel) {
    Bytes raw;
    const Bytes none(rows.empty() ? 0 : rows[0].size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const Bytes& row = rows[r];
        const Bytes& above = r > 0 ? rows[r - 1] : none;
        raw.push_back(filter);
        for (std::size_t i = 0; i < row.size(); ++i) {
            const int a = i >= bytesPerPixel ? row[i - bytesPerPixel] : 0, b = above[i];
            const int c = i >= bytesPerPixel ? above[i - bytesPerPixel] : 0;
            const int predicted = filter == 1 ? a : filter == 2 ? b : filter == 3 ? (a + b) / 2 : filter == 4 ? Paeth(a, b, c) : 0;
            raw.push_back(std::uint8_t(row[i] - predicted));
        }
    }
    return raw;
}

Bytes Png(int width, int height, std::uint8_t bitDepth, std::uint8_t colourType, const std::vector<Bytes>& rows,
          std::size_t bytesPerPixel, const Bytes& palette, const Bytes& transparency) {
    Bytes header;
    Big32(header, std::uint32_t(width));
    Big32(header, std::uint32_t(height));
    header.insert(header.end(), {bitDepth, colourType, 0, 0, 0});
    Bytes best;
    for (std::uint8_t filter = 0; filter <= 4; ++filter) {
        Bytes packed = Deflate(Filtered(rows, filter, bytesPerPixel));
        if (packed.empty()) return {};
        if (best.empty() || packed.size() < best.size()) best = std::move(packed);
    }
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Chunk(png, "IHDR", header);
    if (!palette.empty()) Chunk(png, "PLTE", palette);
    if (!transparency.empty()) Chunk(png, "tRNS", transparency);
    Chunk(png, "IDAT", best);
    Chunk(png, "IEND", {});
    return png;
}

// The smallest PNG of the picture: its own colours in a palette, the transparent one first, at the
// fewest bits a pixel that hold them.
Bytes PalettePng(const zur::IndexedImage& image) {
    std::array<int, 256> entryOf;
    entryOf.fill(-1);
    const bool transparent = std::any_of(image.Mask.begin(), image.Mask.end(), [](std::uint8_t m) { return m != 0; });
    Bytes palette;
    int entries = 0;
    if (transparent) palette.insert(palette.end(), {0, 0, 0}), ++entries;
    for (std::size_t index = 0; index < image.Palette.size(); ++index) {
        bool used = false;
        for (int y = 0; y < image.Height && !used; ++y)
            for (int x = 0; x < image.Width && !used; ++x) used = !image.TransparentAt(x, y) && image.IndexAt(x, y) == index;
        if (!used) continue;
        const zur::Rgb c = image.Palette[index];
        palette.insert(palette.end(), {c.Red, c.Green, c.Blue});
        entryOf[index] = entries++;
    }
    std::uint8_t bits = 1;
    while ((1 << bits) < entries) bits = std::uint8_t(bits * 2);
    std::vector<Bytes> rows;
    for (int y = 0; y < image.Height; ++y) {
        Bytes row(std::size_t((image.Width * bits + 7) / 8));
        for (int x = 0; x < image.Width; ++x) {
            const int entry = image.TransparentAt(x, y) ? 0 : entryOf[image.IndexAt(x, y)];
            const int bit = x * bits;
            row[std::size_t(bit / 8)] |= std::uint8_t(entry << (8 - bits - bit % 8));
        }
        rows.push_back(std::move(row));
    }
    return Png(image.Width, image.Height, bits, 3, rows, 1, palette, transparent ? Bytes{0} : Bytes{});
}

// Red, green, blue and alpha at eight bits each: the only kind of PNG that an icon file may hold.
Bytes RgbaPng(const zur::IndexedImage& image) {
    const Bytes rgba = zur::RgbaBytes(image);
    const std::size_t stride = std::size_t(image.Width) * 4;
    std::vector<Bytes> rows;
    for (std::size_t y = 0; y < std::size_t(image.Height); ++y)
        rows.emplace_back(rgba.begin() + std::ptrdiff_t(y * stride), rgba.begin() + std::ptrdiff_t((y + 1) * stride));
    return Png(image.Width, image.Height, 8, 6, rows, 4, {}, {});
}

// ---- The maskable picture ----

// The icon enlarged by whole pixels on a square of the page's background colour, as large as fits
// with every opaque pixel inside the circle of 40 % of the size around the centre: the part that
// every mask of an installed app's icon leaves visible.
zur::IndexedImage Maskable(int size) {
    const zur::IndexedImage& icon = zur::IconImage();
    int left = icon.Width, right = -1, top = icon.Height, bottom = -1;
    for (int y = 0; y < icon.Height; ++y)
        for (int x = 0; x < icon.Width; ++x)
            if (!icon.TransparentAt(x, y)) left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    const double centreX = (left + right + 1) / 2.0, centreY = (top + bottom + 1) / 2.0, radius = 0.4 * size;
    const auto fits = [&](int scale) {
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) {
                if (icon.TransparentAt(x, y)) continue;
                // The pixel's corner farthest from the centre.
                const double dx = std::max(std::abs(x - centreX), std::abs(x + 1 - centreX)) * scale;
                const double dy = std::max(std::abs(y - centreY), std::abs(y + 1 - centreY)) * scale;
                if (std::hypot(dx, dy) > radius) return false;
            }
        return true;
    };
    int scale = 1;
    while (fits(scale + 1)) ++scale;

    const std::uint8_t background = 6;  // teal, the classic desktop's colour and the manifest's background_color
    zur::IndexedImage square{size, size, icon.Palette, std::vector<std::uint8_t>(std::size_t(size) * std::size_t(size), background), {}};
    const int originX = int(std::lround(size / 2.0 - centreX * scale)), originY = int(std::lround(size / 2.0 - centreY * scale));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int sx = (x - originX) / scale, sy = (y - originY) / scale;
            if (x < originX || y < originY || sx >= icon.Width || sy >= icon.Height || icon.TransparentAt(sx, sy)) continue;
            square.Indexes[std::size_t(y) * std::size_t(size) + std::size_t(x)] = icon.IndexAt(sx, sy);
        }
    return square;
}

// ---- Icon files ----

// The image as a bitmap of an icon file, which every Windows reads: a header of twice its height,
// the 16 colours of the classic palette, the colour rows at four bits a pixel and the mask rows,
// both bottom-up and padded to whole 32-bit words.
Bytes IconBitmap(const zur::IndexedImage& image) {
    const int colourStride = ((image.Width * 4 + 31) / 32) * 4;
    const int maskStride = ((image.Width + 31) / 32) * 4;
    Bytes out;
    Little32(out, 40);
    Little32(out, std::uint32_t(image.Width));
    Little32(out, std::uint32_t(image.Height * 2));
    Little16(out, 1);
    Little16(out, 4);
    Little32(out, 0);
    Little32(out, std::uint32_t((colourStride + maskStride) * image.Height));
    for (int i = 0; i < 4; ++i) Little32(out, 0);
    for (std::size_t i = 0; i < 16; ++i) {
        const zur::Rgb c = i < image.Palette.size() ? image.Palette[i] : zur::Rgb{0, 0, 0};
        out.insert(out.end(), {c.Blue, c.Green, c.Red, 0});
    }
    for (int y = image.Height - 1; y >= 0; --y) {
        Bytes row(static_cast<std::size_t>(colourStride));
        for (int x = 0; x < image.Width; ++x) {
            const std::uint8_t index = image.TransparentAt(x, y) ? 0 : image.IndexAt(x, y);
            row[std::size_t(x / 2)] |= std::uint8_t(x % 2 ? index : index << 4);
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    for (int y = image.Height - 1; y >= 0; --y) {
        Bytes row(static_cast<std::size_t>(maskStride));
        for (int x = 0; x < image.Width; ++x)
            if (image.TransparentAt(x, y)) row[std::size_t(x / 8)] |= std::uint8_t(0x80 >> (x % 8));
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

struct IconEntry {
    int Size;
    bool AsPng;  // Windows reads PNG images from Vista on; a bitmap of 256 pixels would be 40 KB
};

Bytes IconFile(const std::vector<IconEntry>& entries) {
    std::vector<Bytes> images;
    for (const IconEntry& entry : entries) {
        const zur::IndexedImage image = zur::ScaledIcon(zur::IconImage(), entry.Size);
        images.push_back(entry.AsPng ? RgbaPng(image) : IconBitmap(image));
    }
    Bytes file;
    Little16(file, 0);
    Little16(file, 1);  // an icon, not a cursor
    Little16(file, unsigned(images.size()));
    std::uint32_t offset = 6 + 16 * std::uint32_t(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        // A directory entry writes 256 pixels as 0, and no palette for a PNG image.
        const std::uint8_t side = std::uint8_t(entries[i].Size % 256);
        file.insert(file.end(), {side, side, std::uint8_t(entries[i].AsPng ? 0 : 16), 0});
        Little16(file, 1);
        Little16(file, entries[i].AsPng ? 32 : 4);
        Little32(file, std::uint32_t(images[i].size()));
        Little32(file, offset);
        offset += std::uint32_t(images[i].size());
    }
    for (const Bytes& image : images) file.insert(file.end(), image.begin(), image.end());
    return file;
}

// ---- SVG ----

// Each row's runs of one colour become one rectangle; crisp edges keep the pixels square at any size.
std::string Svg(const zur::IndexedImage& icon) {
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(icon.Width) + "\" height=\"" +
                      std::to_string(icon.Height) + "\" viewBox=\"0 0 " + std::to_string(icon.Width) + " " +
                      std::to_string(icon.Height) + "\" shape-rendering=\"crispEdges\">\n";
    for (int y = 0; y < icon.Height; ++y)
        for (int x = 0; x < icon.Width;) {
            if (icon.TransparentAt(x, y)) {
                ++x;
                continue;
            }
            int end = x + 1;
            while (end < icon.Width && !icon.TransparentAt(end, y) && icon.IndexAt(end, y) == icon.IndexAt(x, y)) ++end;
            const zur::Rgb c = icon.ColourAt(x, y);
            char fill[8];
            std::snprintf(fill, sizeof fill, "#%02x%02x%02x", c.Red, c.Green, c.Blue);
            svg += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" + std::to_string(end - x) +
                   "\" height=\"1\" fill=\"" + fill + "\"/>\n";
            x = end;
        }
    return svg + "</svg>\n";
}

// ---- The command line ----

int Size(std::string_view text) {
    int size = 0;
    for (const char c : text) {
        if (c < '0' || c > '9' || size > 4096) return 0;
        size = size * 10 + (c - '0');
    }
    return size;
}

bool Write(const char* path, const Bytes& data) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
    return !data.empty() && bool(out);
}

int Usage(const char* program) {
    std::fprintf(stderr,
                 "usage: %s png FILE SIZE\n"
                 "       %s maskable FILE SIZE\n"
                 "       %s ico FILE SIZE:bmp|png...\n"
                 "       %s svg FILE\n",
                 program, program, program, program);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage(argv[0]);
    const std::string_view kind = argv[1];
    const char* file = argv[2];
    Bytes data;
    if ((kind == "png" || kind == "maskable") && argc == 4) {
        const int size = Size(argv[3]);
        if (size < 1 || size > 1024) return Usage(argv[0]);
        data = PalettePng(kind == "png" ? zur::ScaledIcon(zur::IconImage(), size) : Maskable(size));
    } else if (kind == "ico" && argc >= 4) {
        std::vector<IconEntry> entries;
        for (int i = 3; i < argc; ++i) {
            const std::string_view entry = argv[i];
            const std::size_t colon = entry.find(':');
            const int size = Size(entry.substr(0, colon));
            const std::string_view format = colon == entry.npos ? "" : entry.substr(colon + 1);
            if (size < 1 || size > 256 || (format != "bmp" && format != "png")) return Usage(argv[0]);
            entries.push_back({size, format == "png"});
        }
        data = IconFile(entries);
    } else if (kind == "svg" && argc == 3) {
        const std::string svg = Svg(zur::IconImage());
        data.assign(svg.begin(), svg.end());
    } else {
        return Usage(argv[0]);
    }
    if (!Write(file, data)) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], file);
        return 1;
    }
    return 0;
}
