// The run's timeline: every crossing so far as a bar on the rows of the persons who walked, over the
// minutes of the run, the torch's side under them, and once the run has taken longer than it had to,
// one shortest run below it; laid out here and drawn through a drawing port.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/DrawingPort.h"
#include "core/Run.h"

namespace zur {

// The picture's measures, in pixels of the design.
namespace timeline {
inline constexpr int Margin = 8;
inline constexpr int HeadingHeight = 20;  // a chart's heading, over its axis
inline constexpr int AxisHeight = 20;     // the ticks' labels and marks, over the rows
inline constexpr int RowHeight = 16;      // a person's row
inline constexpr int BarInset = 2;        // between a row's edges and its bars
inline constexpr int TorchHeight = 18;    // the torch's line, under the rows
inline constexpr int ChartGap = 16;       // between the run's chart and the shortest run's
inline constexpr int NameGap = 8;         // between the names and the chart
inline constexpr int BarLabelPadding = 4;  // a bar's minutes fit when the bar is this much wider
}  // namespace timeline

// The texts of the picture.
inline constexpr std::string_view TimelineRunHeading = "Tento průběh: ";              // then "N min."
inline constexpr std::string_view TimelineShortestHeading = "Nejkratší možný průběh: ";  // then "N min."
inline constexpr std::string_view TimelineForwardKey = "Tam";
inline constexpr std::string_view TimelineReturnKey = "Zpět";
inline constexpr std::string_view TimelineTorchRow = "Baterka";

// "N min.", an axis tick's label and a heading's total.
std::string MinutesText(std::int64_t minutes);

// The timeline of one run; it follows the run as it goes, steps back and starts again.
class TTimeline {
public:
    explicit TTimeline(const TRun& run) : run_(run) {}

    // How high the whole picture is.
    int Height() const;
    // Whether the shortest run is drawn under the run's own: every time is above 0 and the run,
    // complete, took longer.
    bool ShowsShortest() const;
    // Draws the part of the picture from row top, height rows down, in a picture that wide; the
    // calls' coordinates are the whole picture's.
    void Draw(DrawingPort& port, int width, int top, int height);
    // The picture told in words: the log's line of each crossing, and its closing lines once the
    // run is complete.
    std::string Text() const;

private:
    // A crossing as the chart draws it: its rows, from the top.
    struct Bar {
        std::int64_t Start;
        std::int32_t Minutes;
        bool Forward;
        std::vector<int> Rows;
    };
    struct Chart {
        std::string_view Heading;
        std::int64_t Total;
        const std::vector<Bar>* Bars;
    };
    // The axis's scale, shared by both charts.
    struct Scale {
        int left, right;       // the chart's first and last columns
        std::int64_t minutes;  // what the chart's width stands for
        int X(std::int64_t minute) const;
    };

    // Takes on what the run has changed since the last time.
    void Follow();
    void DrawChart(DrawingPort& port, const Chart& chart, int y, const Scale& scale, int width, int top, int bottom,
                   bool key);
    int ChartHeight() const;
    std::string FittedName(DrawingPort& port, int row, int width) const;

    const TRun& run_;
    std::uint64_t starts_ = 0;  // the run whose persons the rows hold
    std::unordered_map<const TOsoba*, int> rows_;
    std::vector<std::string> names_;           // by row: the roster's order, as the lists show them
    std::optional<int> nameWidth_;             // the widest names' width, measured once for a run
    std::vector<Bar> bars_;                    // the run's crossings so far
    std::vector<std::uint64_t> serials_;       // each bar's crossing
    std::optional<std::vector<Bar>> shortest_;  // one shortest run, once it is shown
};

}  // namespace zur
