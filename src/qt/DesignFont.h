// The windows' font: "MS Sans Serif" where the machine has it, else a sans-serif face of the
// same pixel height whose texts fit the designed rectangles.
#pragma once

#include <QFont>

#include "core/Forms.h"

// The face at the pixel height, its cut chosen by its width.
QFont DesignFont(const zur::DesignFace& face, int pixelHeight, bool bold = false);
// In the first installed face of the design's faces, or the common one where none is.
QFont DesignFont(int pixelHeight, bool bold = false);
