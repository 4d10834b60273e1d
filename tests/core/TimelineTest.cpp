// The timeline's layout, drawn into a port that records every call: a bar for each walker of each
// crossing at its minutes, labels only where they fit, the shortest run's chart exactly when the run
// took longer, and only what is in view drawn; and its text for assistive technology.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "Fixtures.h"
#include "core/Timeline.h"

namespace zur::test {
namespace {

constexpr int CharacterWidth = 6;  // every character of the recording port's font

struct Drawn {
    enum { Fill, Line, Text } kind;
    Rect rect;      // a fill
    Point from, to;  // a line; a text's point in from
    TextAlign align = TextAlign::Left;
    std::string text;
    ChartColour colour;
};

class RecordingDrawing final : public DrawingPort {
public:
    std::vector<Drawn> drawn;
    void FillRect(Rect rect, ChartColour colour) override { drawn.push_back({Drawn::Fill, rect, {}, {}, {}, {}, colour}); }
    void Line(Point from, Point to, ChartColour colour) override {
        drawn.push_back({Drawn::Line, {}, from, to, {}, {}, colour});
    }
    void Text(Point at, TextAlign align, std::string_view text, ChartColour colour) override {
        drawn.push_back({Drawn::Text, {}, at, {}, align, std::string(text), colour});
    }
    int TextWidth(std::string_view text) const override {
        return CharacterWidth * int(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
    }
};

bool IsBar(const Drawn& d) {
    return d.kind == Drawn::Fill && (d.colour == ChartColour::Forward || d.colour == ChartColour::Return);
}

// One chart as drawn: its axis (the minutes' scale) and its bars.
struct DrawnChart {
    int left = 0, right = 0, axisY = 0;
    std::vector<Drawn> bars;
    int X(std::int64_t minute, std::int64_t minutes) const {
        return left + int(std::llround(double(minute) * (right - left) / double(minutes)));
    }
    int RowOf(const Drawn& bar) const { return (bar.rect.Top - timeline::BarInset - axisY - 1) / timeline::RowHeight; }
};

// The charts from the top, each by its axis, a horizontal line in the axis's colour.
std::vector<DrawnChart> Charts(const std::vector<Drawn>& drawn) {
    std::vector<DrawnChart> charts;
    for (const Drawn& d : drawn)
        if (d.kind == Drawn::Line && d.colour == ChartColour::Axis && d.from.Y == d.to.Y)
            charts.push_back({d.from.X, d.to.X, d.from.Y, {}});
    for (const Drawn& d : drawn)
        if (IsBar(d))
            for (std::size_t k = charts.size(); k-- > 0;)
                if (d.rect.Top > charts[k].axisY) {
                    charts[k].bars.push_back(d);
                    break;
                }
    return charts;
}

// The text drawn at that point, if any.
const Drawn* TextAt(const std::vector<Drawn>& drawn, Point at) {
    for (const Drawn& d : drawn)
        if (d.kind == Drawn::Text && d.from == at) return &d;
    return nullptr;
}

struct LayoutCase {
    const char* name;
    const char* roster;  // in adding order, each named by its time
    // The first forward crossing as the user picked it: rows of the sorted start list; none takes the planner's.
    std::vector<int> firstPair;
    bool longer;  // the run takes longer than the shortest possible time
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class TimelineLayout : public RunFixture, public testing::WithParamInterface<LayoutCase> {
protected:
    TTimeline timeline{run};
    std::vector<TOsoba*> added;

    void SetUp() override {
        added = AddRoster(roster, GetParam().roster);
        run.StartRun(roster.RosterHead(), false);
        run.Pause();
        run.StepForward();  // the planning
        if (!GetParam().firstPair.empty()) {
            std::vector<bool> flags(std::size_t(run.StartList().Count()));
            for (int row : GetParam().firstPair) flags[std::size_t(row)] = true;
            run.StartList().ApplySelection(flags);
        }
    }
    std::vector<Drawn> Draw(int width) {
        RecordingDrawing port;
        timeline.Draw(port, width, 0, timeline.Height());
        return port.drawn;
    }
    int RowOf(const TOsoba* person) const { return int(std::find(added.begin(), added.end(), person) - added.begin()); }

    // Each crossing so far is a bar on each walker's row, from its start to its end, in its way's colour.
    void ExpectTheRunsBars(const DrawnChart& chart) {
        using Bar = std::tuple<int, int, int, bool>;  // row, first and past the last column, forward
        std::vector<Bar> expected, drawn;
        const std::int64_t minutes = std::max<std::int64_t>(run.TotalTime(), 1);
        for (const TCrossing& crossing : run.Crossings()) {
            const int x0 = chart.X(crossing.Start, minutes);
            const int x1 = std::max(x0 + 1, chart.X(crossing.Start + crossing.Minutes, minutes));
            for (const TOsoba* walker : crossing.Walkers) expected.emplace_back(RowOf(walker), x0, x1, crossing.Forward);
        }
        for (const Drawn& bar : chart.bars)
            drawn.emplace_back(chart.RowOf(bar), bar.rect.Left, bar.rect.Right(), bar.colour == ChartColour::Forward);
        std::sort(expected.begin(), expected.end());
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn, expected);
    }
};

TEST_P(TimelineLayout, EachStepAddsItsBarsAndAStepBackTakesThemAway) {
    std::size_t barsOfTheFirst = 0;
    bool steppedBack = false;
    while (run.Running()) {
        const std::vector<DrawnChart> charts = Charts(Draw(480));
        ASSERT_EQ(charts.size(), 1u) << "the shortest run only under a complete run";
        ExpectTheRunsBars(charts[0]);
        if (run.Crossings().size() == 1) barsOfTheFirst = charts[0].bars.size();
        run.StepForward();
        if (run.Crossings().size() == 2 && !steppedBack) {
            // Back over the return: its bar goes, and going on brings it again.
            steppedBack = true;
            while (run.Crossings().size() == 2) run.StepBack();
            EXPECT_EQ(Charts(Draw(480))[0].bars.size(), barsOfTheFirst);
        }
    }
    const std::vector<DrawnChart> charts = Charts(Draw(480));
    ASSERT_EQ(charts.size(), GetParam().longer ? 2u : 1u);
    ExpectTheRunsBars(charts[0]);
    std::size_t walkers = 0;
    for (const TCrossing& crossing : run.Crossings()) walkers += crossing.Walkers.size();
    EXPECT_EQ(charts[0].bars.size(), walkers);
    EXPECT_EQ(TextAt(Draw(480), {timeline::Margin, timeline::Margin + 3})->text,
              "Tento průběh: " + std::to_string(run.TotalTime()) + " min.");
}

TEST_P(TimelineLayout, TheShortestRunComesUnderALongerRunOnTheSameScale) {
    run.Finish();
    ASSERT_TRUE(run.Completed());
    EXPECT_EQ(timeline.ShowsShortest(), GetParam().longer);
    const int chart = timeline::HeadingHeight + timeline::AxisHeight +
                      int(added.size()) * timeline::RowHeight + timeline::TorchHeight;
    EXPECT_EQ(timeline.Height(), 2 * timeline::Margin + chart + (GetParam().longer ? timeline::ChartGap + chart : 0));
    const std::vector<Drawn> drawn = Draw(480);
    const std::vector<DrawnChart> charts = Charts(drawn);
    ASSERT_EQ(charts.size(), GetParam().longer ? 2u : 1u);
    if (!GetParam().longer) return;
    const DrawnChart& shortest = charts[1];
    EXPECT_EQ(std::tie(shortest.left, shortest.right), std::tie(charts[0].left, charts[0].right));
    EXPECT_EQ(TextAt(drawn, {timeline::Margin, timeline::Margin + chart + timeline::ChartGap + 3})->text,
              "Nejkratší možný průběh: " + std::to_string(*run.ShortestTime()) + " min.");
    // Its crossings, told apart by where they start, follow each other with the torch: forward,
    // back, forward, ... and end at the shortest time, everybody having gone forward.
    std::map<int, std::vector<const Drawn*>> byStart;
    for (const Drawn& bar : shortest.bars) byStart[bar.rect.Left].push_back(&bar);
    bool forward = true;
    std::vector<bool> across(added.size());
    for (const auto& [x, bars] : byStart) {
        for (const Drawn* bar : bars) {
            EXPECT_EQ(bar->colour == ChartColour::Forward, forward) << "at column " << x;
            across[std::size_t(shortest.RowOf(*bar))] = forward;
        }
        EXPECT_LE(bars.size(), 2u);
        forward = !forward;
    }
    EXPECT_FALSE(forward) << "the last crossing goes forward";
    EXPECT_EQ(std::count(across.begin(), across.end(), true), std::ptrdiff_t(added.size()));
    int end = 0;
    for (const Drawn& bar : shortest.bars) end = std::max(end, bar.rect.Right());
    EXPECT_EQ(end, shortest.X(*run.ShortestTime(), run.TotalTime()));
}

// A bar is labelled with its minutes, centred on it, exactly where the label fits inside it.
TEST_P(TimelineLayout, ABarsMinutesStandOnItWhereTheyFit) {
    run.Finish();
    int labelled = 0, leftOut = 0;
    for (const int width : {480, 240, 120}) {
        SCOPED_TRACE(width);
        const std::vector<Drawn> drawn = Draw(width);
        const DrawnChart chart = Charts(drawn)[0];
        for (const TCrossing& crossing : run.Crossings()) {
            const int x0 = chart.X(crossing.Start, run.TotalTime());
            const int x1 = std::max(x0 + 1, chart.X(crossing.Start + crossing.Minutes, run.TotalTime()));
            const std::string minutes = std::to_string(crossing.Minutes);
            const bool fits = CharacterWidth * int(minutes.size()) + timeline::BarLabelPadding <= x1 - x0;
            for (const TOsoba* walker : crossing.Walkers) {
                const int rowTop = chart.axisY + 1 + RowOf(walker) * timeline::RowHeight;
                const Drawn* label = TextAt(drawn, {(x0 + x1) / 2, rowTop + 1});
                if (fits) {
                    ASSERT_TRUE(label) << "a bar " << x1 - x0 << " wide";
                    EXPECT_EQ(label->text, minutes);
                    EXPECT_EQ(label->colour, ChartColour::BarText);
                    EXPECT_EQ(label->align, TextAlign::Centre);
                    ++labelled;
                } else {
                    EXPECT_FALSE(label && label->colour == ChartColour::BarText) << "a bar " << x1 - x0 << " wide";
                    ++leftOut;
                }
            }
        }
    }
    EXPECT_GT(labelled, 0);
    const auto& crossings = run.Crossings();
    if (std::any_of(crossings.begin(), crossings.end(), [](const TCrossing& c) { return c.Minutes == 1; })) {
        EXPECT_GT(leftOut, 0) << "the narrowest picture has no room for a minute's label";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rosters, TimelineLayout,
    testing::Values(LayoutCase{"OnePerson", "7", {}, false},
                    LayoutCase{"TwoPersons", "3 8", {}, false},
                    LayoutCase{"FivePersons", "1 2 5 10 20", {}, false},
                    LayoutCase{"FivePersonsTheSlowestFirst", "20 10 5 2 1", {0, 4}, true},
                    LayoutCase{"TenPersons", "1 2 3 4 5 6 7 8 9 10", {}, false},
                    LayoutCase{"TenPersonsTheSlowestTwoFirst", "10 9 8 7 6 5 4 3 2 1", {8, 9}, true},
                    LayoutCase{"OneTwoFiveTenWithAZero", "1 2 5 10 0", {3, 4}, false},
                    LayoutCase{"ThreeCarriedByTheSlowest", "4 5 6", {1, 2}, true}),
    CaseName{});

// A long name is shortened with an ellipsis to the names' column; the column takes at most two
// fifths of the picture, and every name in it stays inside.
TEST(Timeline, NamesStayInTheirColumn) {
    TRoster roster;
    roster.AddPerson(std::string(200, 'x') + "ž", 3);
    roster.AddPerson("B", 4);
    TRun run;
    run.StartRun(roster.RosterHead(), true);
    TTimeline timeline(run);
    RecordingDrawing port;
    timeline.Draw(port, 400, 0, timeline.Height());
    const std::vector<DrawnChart> charts = Charts(port.drawn);
    ASSERT_EQ(charts.size(), 1u);
    EXPECT_LE(charts[0].left, timeline::Margin + (400 - 2 * timeline::Margin) * 2 / 5 + timeline::NameGap);
    int names = 0;
    for (const Drawn& d : port.drawn)
        if (d.kind == Drawn::Text && d.from.X == timeline::Margin && d.from.Y > charts[0].axisY) {
            EXPECT_LE(d.from.X + port.TextWidth(d.text), charts[0].left - timeline::NameGap) << d.text;
            ++names;
        }
    EXPECT_EQ(names, 3) << "two persons and the torch";
    EXPECT_TRUE(std::any_of(port.drawn.begin(), port.drawn.end(),
                            [](const Drawn& d) { return d.kind == Drawn::Text && d.text.ends_with("x…"); }));
}

// With a roster of thousands only what is in view is drawn: the rows of the band asked for, and the
// bars on them; a band far down the picture shows its rows, nothing of the axis above.
TEST(Timeline, OnlyWhatIsInViewIsDrawn) {
    TRoster roster;
    for (int i = 0; i < 3'000; ++i) roster.AddPerson("P" + std::to_string(i), 1 + i % 97);
    TRun run;
    run.StartRun(roster.RosterHead(), true);
    run.Finish();
    TTimeline timeline(run);
    ASSERT_GE(timeline.Height(), 3'000 * timeline::RowHeight);
    for (const int top : {0, 30'000, timeline.Height() - 280}) {
        SCOPED_TRACE(top);
        RecordingDrawing port;
        timeline.Draw(port, 480, top, 280);
        int texts = 0;
        for (const Drawn& d : port.drawn) {
            const int y0 = d.kind == Drawn::Fill ? d.rect.Top : std::min(d.from.Y, d.kind == Drawn::Line ? d.to.Y : d.from.Y);
            const int y1 = d.kind == Drawn::Fill ? d.rect.Bottom() : std::max(d.from.Y, d.kind == Drawn::Line ? d.to.Y : d.from.Y) + 13;
            EXPECT_TRUE(y1 > top && y0 < top + 280) << "drawn at " << y0 << " to " << y1;
            texts += d.kind == Drawn::Text;
        }
        // A row's name and a bar's label at most, for each row in view, and the axis.
        EXPECT_LT(texts, 2 * (280 / timeline::RowHeight + 2) * 2 + 40);
        // One pixel column takes one bar of a row at most, so no row's bars outnumber the columns.
        EXPECT_LT(port.drawn.size(), std::size_t((280 / timeline::RowHeight + 2) * 480 + 200));
    }
}

// The text for assistive technology is the log's line of each crossing, then its closing lines.
TEST(Timeline, ItsTextIsTheLogsCrossings) {
    TRoster roster;
    AddRoster(roster, "1 2 5 10");
    TRun run;
    run.StartRun(roster.RosterHead(), true);
    TTimeline timeline(run);
    EXPECT_EQ(timeline.Text(), "");
    while (run.Crossings().size() < 2) run.MoveWithGroup();
    EXPECT_EQ(timeline.Text(), "Tam: 1, 2 (2 min), celkem 2\nZpět: 1 (1 min), celkem 3\n");
    run.Finish();
    std::string expected;
    for (const std::string& line : run.Log())
        if (!line.starts_with("Odhady: ")) expected += line + "\n";
    EXPECT_EQ(timeline.Text(), expected);
    EXPECT_TRUE(expected.ends_with("Nejkratší možný čas: 17 min.\n"));
}

}  // namespace
}  // namespace zur::test
