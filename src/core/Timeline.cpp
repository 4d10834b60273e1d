// The timeline's layout: the rows, bars, axis and torch line of the run's chart and of the shortest
// run's, drawn only where they meet the part of the picture asked for, so that a roster of any size
// costs a draw no more than its crossings and what is in view.
#include "core/Timeline.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <span>

#include "core/FormTable.h"
#include "core/Person.h"

namespace zur {

using namespace timeline;

namespace {

// How many characters the UTF-8 text holds.
std::size_t CharacterCount(std::string_view text) {
    return std::size_t(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The torch's line is drawn as lines between points; where many of them fall into one column of
// pixels (a long run in a narrow picture), that column gets one upright line for all of them.
class TorchPen {
public:
    explicit TorchPen(DrawingPort& port) : port_(port) {}
    ~TorchPen() { Flush(); }
    void Segment(Point from, Point to) {
        if (to.X > from.X) {
            Flush();
            port_.Line(from, to, ChartColour::Torch);
            return;
        }
        if (open_ && x_ != from.X) Flush();
        if (!open_) {
            open_ = true;
            x_ = from.X;
            top_ = bottom_ = from.Y;
        }
        top_ = std::min({top_, from.Y, to.Y});
        bottom_ = std::max({bottom_, from.Y, to.Y});
    }

private:
    void Flush() {
        if (open_) port_.Line({x_, top_}, {x_, bottom_}, ChartColour::Torch);
        open_ = false;
    }
    DrawingPort& port_;
    bool open_ = false;  // a column is gathering its points
    int x_ = 0, top_ = 0, bottom_ = 0;
};

}  // namespace

std::string MinutesText(std::int64_t minutes) { return DecimalText(minutes) + " min."; }

int TTimeline::Scale::X(std::int64_t minute) const {
    return left + int(std::llround(double(minute) * double(right - left) / double(minutes)));
}

bool TTimeline::ShowsShortest() const {
    const std::optional<std::int64_t> shortest = run_.ShortestTime();
    return run_.Completed() && shortest && run_.TotalTime() > *shortest;
}

int TTimeline::ChartHeight() const {
    return HeadingHeight + AxisHeight + int(run_.RunList().size()) * RowHeight + TorchHeight;
}

int TTimeline::Height() const { return 2 * Margin + ChartHeight() + (ShowsShortest() ? ChartGap + ChartHeight() : 0); }

void TTimeline::Follow() {
    const RunPersons& persons = run_.RunList();
    const int count = int(persons.size());
    if (run_.Starts() != starts_) {
        starts_ = run_.Starts();
        rows_.clear();
        names_.assign(persons.size(), {});
        nameWidth_.reset();
        bars_.clear();
        shortest_.reset();
        // The run walks its persons newest first; the rows stand in the roster's order, oldest first.
        for (int i = 0; i < count; ++i) {
            const int row = count - 1 - i;
            rows_.emplace(persons[std::size_t(i)].get(), row);
            names_[std::size_t(row)] = PersonCaption(*persons[std::size_t(i)]);
        }
    }
    // The crossings that are still the run's stay; those after them are taken anew.
    const std::vector<TCrossing>& crossings = run_.Crossings();
    std::size_t kept = std::min(bars_.size(), crossings.size());
    while (kept > 0 && serials_[kept - 1] != crossings[kept - 1].Serial) --kept;
    bars_.resize(kept);
    serials_.resize(kept);
    for (std::size_t k = kept; k < crossings.size(); ++k) {
        const TCrossing& crossing = crossings[k];
        Bar bar{crossing.Start, crossing.Minutes, crossing.Forward, {}};
        for (const TOsoba* walker : crossing.Walkers)
            if (const auto row = rows_.find(walker); row != rows_.end()) bar.Rows.push_back(row->second);
        bars_.push_back(std::move(bar));
        serials_.push_back(crossing.Serial);
    }
    if (!ShowsShortest()) {
        shortest_.reset();
    } else if (!shortest_) {
        std::vector<std::int32_t> times;
        times.reserve(persons.size());
        for (const auto& p : persons) times.push_back(p->Time);
        shortest_.emplace();
        std::int64_t minute = 0;
        if (const std::optional<ShortestRun> plan = ShortestPlan(times))
            for (const PlannedCrossing& crossing : plan->Crossings) {
                Bar bar{minute, 0, crossing.Forward, {}};
                for (int walker : crossing.Walkers) {
                    bar.Minutes = std::max(bar.Minutes, times[std::size_t(walker)]);
                    bar.Rows.push_back(count - 1 - walker);
                }
                minute += bar.Minutes;
                shortest_->push_back(std::move(bar));
            }
    }
}

std::string TTimeline::FittedName(DrawingPort& port, int row, int width) const {
    const std::string& name = names_[std::size_t(row)];
    if (port.TextWidth(name) <= width) return name;
    // The longest beginning, cut at a character's end, that fits with the ellipsis after it.
    std::vector<std::size_t> ends;
    for (std::size_t i = 1; i <= name.size(); ++i)
        if (i == name.size() || (name[i] & 0xC0) != 0x80) ends.push_back(i);
    std::size_t low = 0, high = ends.size();  // fits with low characters, not with high
    while (high - low > 1) {
        const std::size_t mid = (low + high) / 2;
        if (port.TextWidth(name.substr(0, ends[mid - 1]) + "…") <= width)
            low = mid;
        else
            high = mid;
    }
    return low == 0 ? std::string("…") : name.substr(0, ends[low - 1]) + "…";
}

void TTimeline::Draw(DrawingPort& port, int width, int top, int height) {
    Follow();
    const int bottom = top + height;
    port.FillRect({0, top, width, height}, ChartColour::Background);

    if (!nameWidth_) {
        // The widest of the names with the most characters stands for them all, so that a roster
        // of any size is measured in a few calls.
        constexpr std::size_t measured = 16;
        std::vector<std::pair<std::size_t, int>> longest;
        longest.reserve(names_.size());
        for (int row = 0; row < int(names_.size()); ++row)
            longest.emplace_back(CharacterCount(names_[std::size_t(row)]), row);
        const std::size_t n = std::min(measured, longest.size());
        std::partial_sort(longest.begin(), longest.begin() + std::ptrdiff_t(n), longest.end(), std::greater<>());
        int widest = port.TextWidth(TimelineTorchRow);
        for (std::size_t k = 0; k < n; ++k) widest = std::max(widest, port.TextWidth(names_[std::size_t(longest[k].second)]));
        nameWidth_ = widest;
    }
    // The names take at most two fifths of the width, and a name that is wider is shortened.
    const int names = std::min(*nameWidth_, std::max(0, (width - 2 * Margin) * 2 / 5));
    Scale scale{Margin + names + NameGap, std::max(Margin + names + NameGap + 1, width - Margin - 1),
                std::max<std::int64_t>(run_.TotalTime(), 1)};

    DrawChart(port, {TimelineRunHeading, run_.TotalTime(), &bars_}, Margin, scale, width, top, bottom, true);
    if (shortest_)
        DrawChart(port, {TimelineShortestHeading, *run_.ShortestTime(), &*shortest_}, Margin + ChartHeight() + ChartGap,
                  scale, width, top, bottom, false);
}

void TTimeline::DrawChart(DrawingPort& port, const Chart& chart, int y, const Scale& scale, int width, int top,
                          int bottom, bool key) {
    const auto visible = [&](int from, int to) { return to > top && from < bottom; };
    const int count = int(names_.size());
    const int axisTop = y + HeadingHeight, rowsTop = axisTop + AxisHeight;
    const int torchTop = rowsTop + count * RowHeight, chartBottom = torchTop + TorchHeight;
    const int textTop = (RowHeight - Form(FormId::Osa).LineHeight) / 2;  // a line of text in the middle of a row

    if (visible(y, axisTop)) {
        port.Text({Margin, y + 3}, TextAlign::Left, std::string(chart.Heading) + MinutesText(chart.Total),
                  ChartColour::Text);
        if (key) {
            const int right = width - Margin;
            port.Text({right, y + 3}, TextAlign::Right, TimelineReturnKey, ChartColour::Return);
            port.Text({right - port.TextWidth(TimelineReturnKey) - 12, y + 3}, TextAlign::Right, TimelineForwardKey,
                      ChartColour::Forward);
        }
    }

    // Ticks at round minutes, as close as their labels leave room for.
    std::int64_t step = 1;
    for (std::int64_t base = 1; base <= scale.minutes; base *= 10) {
        bool found = false;
        for (const std::int64_t times : {1, 2, 5}) {
            step = base * times;
            const int label = port.TextWidth(MinutesText(scale.minutes / step * step));
            if (double(step) * double(scale.right - scale.left) / double(scale.minutes) >= label + 12) {
                found = true;
                break;
            }
        }
        if (found || base > scale.minutes / 10) break;
    }
    std::vector<int> ticks;
    for (std::int64_t minute = 0; minute <= scale.minutes; minute += step) {
        ticks.push_back(scale.X(minute));
        if (visible(axisTop, rowsTop)) {
            const std::string label = MinutesText(minute);
            // The first label starts at its tick, the others stand centred over theirs, none past the edge.
            const int half = port.TextWidth(label) / 2;
            if (minute == 0)
                port.Text({ticks.back(), axisTop}, TextAlign::Left, label, ChartColour::Text);
            else if (ticks.back() + half <= width - 2)
                port.Text({ticks.back(), axisTop}, TextAlign::Centre, label, ChartColour::Text);
            port.Line({ticks.back(), axisTop + AxisHeight - 6}, {ticks.back(), axisTop + AxisHeight - 2}, ChartColour::Axis);
        }
        if (scale.minutes - minute < step) break;
    }
    if (visible(axisTop, rowsTop))
        port.Line({scale.left, axisTop + AxisHeight - 1}, {scale.right, axisTop + AxisHeight - 1}, ChartColour::Axis);

    // The rows in view, striped, the ticks' lines through them, and each row's name.
    const int firstRow = std::clamp((top - rowsTop) / RowHeight, 0, count);
    const int endRow = std::clamp((bottom - rowsTop + RowHeight - 1) / RowHeight, 0, count);
    for (int row = firstRow; row < endRow; ++row)
        if (row % 2) port.FillRect({Margin, rowsTop + row * RowHeight, width - 2 * Margin, RowHeight}, ChartColour::Stripe);
    if (visible(rowsTop, chartBottom)) {
        const int from = std::max(rowsTop, top), to = std::min(chartBottom, bottom) - 1;
        for (std::size_t k = 1; k < ticks.size(); ++k) port.Line({ticks[k], from}, {ticks[k], to}, ChartColour::Grid);
    }
    const int names = scale.left - NameGap - Margin;
    for (int row = firstRow; row < endRow; ++row)
        port.Text({Margin, rowsTop + row * RowHeight + textTop}, TextAlign::Left, FittedName(port, row, names),
                  ChartColour::Text);

    // A bar for each crossing on each row in view of those who walked. Where bars come closer than
    // a pixel, one that the bar before it on its row covers whole is left out.
    if (endRow > firstRow) {
        std::vector<int> covered(std::size_t(endRow - firstRow), INT_MIN);
        for (const Bar& bar : *chart.Bars) {
            const int x0 = scale.X(bar.Start), x1 = std::max(x0 + 1, scale.X(bar.Start + bar.Minutes));
            for (int row : bar.Rows) {
                if (row < firstRow || row >= endRow) continue;
                int& last = covered[std::size_t(row - firstRow)];
                if (x1 <= last) continue;
                last = x1;
                const int rowTop = rowsTop + row * RowHeight;
                port.FillRect({x0, rowTop + BarInset, x1 - x0, RowHeight - 2 * BarInset},
                              bar.Forward ? ChartColour::Forward : ChartColour::Return);
                if (x1 - x0 <= BarLabelPadding + 2) continue;
                const std::string label = DecimalText(bar.Minutes);
                if (port.TextWidth(label) + BarLabelPadding <= x1 - x0)
                    port.Text({(x0 + x1) / 2, rowTop + textTop}, TextAlign::Centre, label, ChartColour::BarText);
            }
        }
    }

    // The torch: on the lower line while it is before the tunnel, on the upper one behind it,
    // and across from one to the other as a crossing carries it.
    if (visible(torchTop, chartBottom)) {
        port.Text({Margin, torchTop + (TorchHeight - Form(FormId::Osa).LineHeight) / 2}, TextAlign::Left,
                  TimelineTorchRow, ChartColour::Text);
        const int before = torchTop + TorchHeight - 5, behind = torchTop + 4;
        TorchPen pen(port);
        std::int64_t minute = 0;
        bool behindTunnel = false;
        for (const Bar& bar : *chart.Bars) {
            const int level = behindTunnel ? behind : before;
            if (bar.Start > minute) pen.Segment({scale.X(minute), level}, {scale.X(bar.Start), level});
            behindTunnel = bar.Forward;
            pen.Segment({scale.X(bar.Start), level}, {scale.X(bar.Start + bar.Minutes), behindTunnel ? behind : before});
            minute = bar.Start + bar.Minutes;
        }
    }
}

std::string TTimeline::Text() const {
    const EntryList& log = run_.LogList();
    const std::vector<TCrossing>& crossings = run_.Crossings();
    std::string text;
    const auto line = [&](int i) {
        if (i < 0 || i >= log.Count()) return;
        text += log.CaptionAt(i);
        text += '\n';
    };
    for (const TCrossing& crossing : crossings) line(crossing.LogLine);
    if (run_.Completed())
        for (int i = crossings.empty() ? 0 : crossings.back().LogLine + 1; i < log.Count(); ++i) line(i);
    return text;
}

}  // namespace zur
