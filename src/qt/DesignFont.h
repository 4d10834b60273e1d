// The windows' font: "MS Sans Serif" where the machine has it, else a sans-serif face of the
// same pixel height whose texts fit the designed rectangles.
#pragma once

#include <QFont>

QFont DesignFont(int pixelHeight, bool bold = false);
