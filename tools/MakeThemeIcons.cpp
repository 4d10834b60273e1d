// Writes the application icon as PNG files for the desktop's icon theme: the 32 x 32 original and
// 64, 128 and 256 pixels enlarged pixel by pixel. Usage: make-icon-png FOLDER (writes SIZE/zur-morvalo.png)
#include <QDir>
#include <QImage>

#include <cstdio>

#include "core/Pixels.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    for (int size : {32, 64, 128, 256}) {
        const zur::IndexedImage icon = zur::ScaledIcon(zur::IconImage(), size);
        QImage image(size, size, QImage::Format_ARGB32);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const zur::Rgb c = icon.ColourAt(x, y);
                image.setPixel(x, y, icon.TransparentAt(x, y) ? qRgba(0, 0, 0, 0) : qRgb(c.Red, c.Green, c.Blue));
            }
        const QString folder = QString("%1/%2").arg(argv[1]).arg(size);
        if (!QDir().mkpath(folder) || !image.save(folder + "/zur-morvalo.png", "PNG")) return 1;
    }
    return 0;
}
