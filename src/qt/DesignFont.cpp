// Picks the first installed face of those whose widths match the design.
#include "qt/DesignFont.h"

#include <QFontDatabase>

#include "qt/FormBuilder.h"

QFont DesignFont(const zur::DesignFace& face, int pixelHeight, bool bold) {
    QFont font(FromUtf8(face.Family));
    font.setStretch(face.Stretch);  // fontconfig picks the family's cut by its width
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

QFont DesignFont(int pixelHeight, bool bold) {
    static const zur::DesignFace chosen = [] {
        for (const zur::DesignFace& face : zur::DesignFaces)
            if (QFontDatabase::hasFamily(FromUtf8(face.Family))) return face;
        return zur::CommonDesignFace;
    }();
    return DesignFont(chosen, pixelHeight, bold);
}
