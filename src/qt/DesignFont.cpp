// Picks the first installed face of those whose widths match the design.
#include "qt/DesignFont.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

struct Face {
    QString family;
    int stretch;
};

// Faces with the narrow widths the layouts were drawn for. DejaVu Sans, the face every Debian
// desktop has, runs wider: of it only the condensed cut fits.
Face DesignFace() {
    static const Face face = [] {
        for (const char* name : {"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arial", "Nimbus Sans"})
            if (QFontDatabase::hasFamily(name)) return Face{name, QFont::Unstretched};
        return Face{"DejaVu Sans", QFont::SemiCondensed};
    }();
    return face;
}

}  // namespace

QFont DesignFont(int pixelHeight, bool bold) {
    const Face face = DesignFace();
    QFont font(face.family);
    font.setStretch(face.stretch);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}
