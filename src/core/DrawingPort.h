// The drawing port: the few calls by which the core draws a picture that it lays out itself (the
// run's timeline), in pixels of the design and colours by name; each front end implements them once
// with its toolkit's painting.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/Forms.h"
#include "core/Rgb.h"

namespace zur {

// The colours a picture is drawn in, by what they show; RgbOf gives each its one value, which every
// front end paints alike.
enum class ChartColour : std::uint8_t {
    Background,  // the picture's ground
    Stripe,      // every other row, so that a row reads across
    Text,
    Grid,        // the lines of the axis's ticks through the rows
    Axis,
    Forward,     // a crossing to behind the tunnel
    Return,      // the torch brought back
    BarText,     // a bar's minutes, on the bar
    Torch,       // where the torch is
};
inline constexpr int ChartColourCount = int(ChartColour::Torch) + 1;

constexpr Rgb RgbOf(ChartColour colour) {
    switch (colour) {
    case ChartColour::Background: return {255, 255, 255};
    case ChartColour::Stripe: return {243, 245, 248};
    case ChartColour::Text: return {0, 0, 0};
    case ChartColour::Grid: return {218, 222, 228};
    case ChartColour::Axis: return {96, 96, 96};
    case ChartColour::Forward: return {46, 104, 170};
    case ChartColour::Return: return {178, 82, 0};
    case ChartColour::BarText: return {255, 255, 255};
    case ChartColour::Torch: return {178, 34, 34};
    }
    return {0, 0, 0};  // not reached: every colour has its case
}

// Where a text stands beside its point: the point is its left end, its centre or its right end.
enum class TextAlign : std::uint8_t { Left, Centre, Right };

// A front end draws each call at once, in the order of the calls, each over what is drawn before.
class DrawingPort {
public:
    // Fills the rectangle, its right and bottom edges excluded.
    virtual void FillRect(Rect rect, ChartColour colour) = 0;
    // A line one pixel wide from one point to the other, both ends included.
    virtual void Line(Point from, Point to, ChartColour colour) = 0;
    // One line of text in the window's font; at.Y is the top of a line as high as the window's
    // LineHeight, and the text stands in its middle.
    virtual void Text(Point at, TextAlign align, std::string_view text, ChartColour colour) = 0;
    // How wide the text is drawn, in pixels of the design.
    virtual int TextWidth(std::string_view text) const = 0;

protected:
    ~DrawingPort() = default;
};

}  // namespace zur
