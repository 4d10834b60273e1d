// The windows' font: "MS Sans Serif" where the machine has it, else a sans-serif face of the
// same pixel height whose texts fit the designed rectangles.
#pragma once

#include <QFont>
#include <QString>

#include <vector>

struct DesignFace {
    QString family;
    int stretch = QFont::Unstretched;
};

// The faces the layouts fit, in order of preference; the last one is on every Debian desktop.
const std::vector<DesignFace>& DesignFaces();

QFont DesignFont(const DesignFace& face, int pixelHeight, bool bold = false);
// In the first installed face of DesignFaces().
QFont DesignFont(int pixelHeight, bool bold = false);
