// Picks the first installed face of those whose widths match the design.
#include "qt/DesignFont.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

// Faces with the narrow widths the layouts were drawn for; DejaVu Sans, a stock Debian face,
// runs wider and comes last.
QString DesignFamily() {
    static const QString family = [] {
        const QStringList preferred = {"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arial",
                                       "Nimbus Sans", "DejaVu Sans"};
        for (const QString& name : preferred)
            if (QFontDatabase::hasFamily(name)) return name;
        return QString();
    }();
    return family;
}

}  // namespace

QFont DesignFont(int pixelHeight, bool bold) {
    QFont font;
    if (const QString family = DesignFamily(); !family.isEmpty()) font.setFamily(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}
