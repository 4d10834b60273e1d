// Picks the first installed face of those whose widths match the design.
#include "qt/DesignFont.h"

#include <QFontDatabase>

const std::vector<DesignFace>& DesignFaces() {
    // DejaVu Sans runs wider than the faces the layouts were drawn for: only its condensed cut fits.
    static const std::vector<DesignFace> faces = {
        {"MS Sans Serif"}, {"Microsoft Sans Serif"}, {"Liberation Sans"}, {"Arial"},
        {"Nimbus Sans"},   {"DejaVu Sans", QFont::SemiCondensed},
    };
    return faces;
}

QFont DesignFont(const DesignFace& face, int pixelHeight, bool bold) {
    QFont font(face.family);
    font.setStretch(face.stretch);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

QFont DesignFont(int pixelHeight, bool bold) {
    static const DesignFace chosen = [] {
        for (const DesignFace& face : DesignFaces())
            if (QFontDatabase::hasFamily(face.family)) return face;
        return DesignFaces().back();
    }();
    return DesignFont(chosen, pixelHeight, bold);
}
