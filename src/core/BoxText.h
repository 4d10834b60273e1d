// A box's text laid out so that the box keeps within the screen, whatever the text: its lines no
// wider than the box shows them, a word too long for a line broken inside, and no more lines than
// the screen has room for.
#pragma once

#include <string>
#include <string_view>

namespace zur {

// What a front end tells of its boxes, in its own pixels: the screen's work area, the distance
// from one line of a box's text to the next, and the widest line its box shows without wrapping
// it (0: any line up to half the screen's width).
struct BoxRoom {
    int ScreenWidth = 0, ScreenHeight = 0;
    int LineHeight = 0;
    int WrapWidth = 0;
};

// How a box's text measures, in the same pixels.
class BoxMeasure {
public:
    // The width of the text on one line, in the boxes' font.
    virtual int BoxTextWidth(std::string_view text) const = 0;
    virtual BoxRoom BoxRoomOnScreen() const = 0;

protected:
    ~BoxMeasure() = default;
};

// The text broken into lines at most half the screen wide (and no wider than the box's own wrap),
// at the blanks where it can and inside a word that alone is wider, each line's blanks kept as
// they stand; where it takes more lines than two fifths of the screen's height hold, the last line
// that fits ends in "…", so that the box, its title and its button stay on the screen.
std::string FitBoxText(std::string_view text, const BoxMeasure& measure);

}  // namespace zur
