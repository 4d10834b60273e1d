// A picture of the core as a Qt image, transparent where its mask says so. Header-only, so that the
// build's icon tool, which links no widgets, draws the very same pixels as the program.
#pragma once

#include <QImage>

#include "core/Pixels.h"

inline QImage ToQImage(const zur::IndexedImage& picture) {
    QImage image(picture.Width, picture.Height, QImage::Format_ARGB32);
    for (int y = 0; y < picture.Height; ++y)
        for (int x = 0; x < picture.Width; ++x) {
            const zur::Rgb c = picture.ColourAt(x, y);
            image.setPixel(x, y, picture.TransparentAt(x, y) ? qRgba(0, 0, 0, 0) : qRgb(c.Red, c.Green, c.Blue));
        }
    return image;
}
