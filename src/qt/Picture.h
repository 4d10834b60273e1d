// A picture of the core as a Qt image, transparent where its mask says so.
#pragma once

#include <QImage>

#include "core/Pixels.h"

inline QImage ToQImage(const zur::IndexedImage& picture) {
    const std::vector<std::uint32_t> pixels = zur::ArgbPixels(picture);
    return QImage(reinterpret_cast<const uchar*>(pixels.data()), picture.Width, picture.Height,
                  qsizetype(picture.Width) * 4, QImage::Format_ARGB32)
        .copy();  // the image owns its pixels
}
