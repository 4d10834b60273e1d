// Writes the application icon for the desktop's icon theme from the core's pixels: a PNG file at
// each size asked for (reduced or enlarged pixel by pixel) and a scalable SVG of the 32 x 32
// original, one square for each of its pixels.
// Usage: make-theme-icons FOLDER SIZE... (writes SIZE/zur-morvalo.png and scalable/zur-morvalo.svg)
#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>

#include "core/Pixels.h"
#include "qt/Picture.h"

namespace {

bool WritePng(const QString& folder, int size) {
    const QString sized = QString("%1/%2").arg(folder).arg(size);
    return QDir().mkpath(sized) &&
           ToQImage(zur::ScaledIcon(zur::IconImage(), size)).save(sized + "/zur-morvalo.png", "PNG");
}

// Each row's runs of one colour become one rectangle; crisp edges keep the pixels square at any size.
QByteArray Svg(const zur::IndexedImage& icon) {
    QByteArray svg = QString("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\" "
                             "shape-rendering=\"crispEdges\">\n")
                         .arg(icon.Width)
                         .arg(icon.Height)
                         .toUtf8();
    for (int y = 0; y < icon.Height; ++y)
        for (int x = 0; x < icon.Width;) {
            if (icon.TransparentAt(x, y)) {
                ++x;
                continue;
            }
            int end = x + 1;
            while (end < icon.Width && !icon.TransparentAt(end, y) && icon.IndexAt(end, y) == icon.IndexAt(x, y)) ++end;
            const zur::Rgb c = icon.ColourAt(x, y);
            svg += QString("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"1\" fill=\"#%4%5%6\"/>\n")
                       .arg(x)
                       .arg(y)
                       .arg(end - x)
                       .arg(c.Red, 2, 16, QChar('0'))
                       .arg(c.Green, 2, 16, QChar('0'))
                       .arg(c.Blue, 2, 16, QChar('0'))
                       .toUtf8();
            x = end;
        }
    return svg + "</svg>\n";
}

bool WriteSvg(const QString& folder) {
    QFile file(folder + "/scalable/zur-morvalo.svg");
    return QDir().mkpath(folder + "/scalable") && file.open(QIODevice::WriteOnly) && file.write(Svg(zur::IconImage())) > 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FOLDER SIZE...\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i)
        if (!WritePng(folder, std::atoi(argv[i]))) return 1;
    return WriteSvg(folder) ? 0 : 1;
}
