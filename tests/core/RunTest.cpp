// Runs played through the window port: the steps, their texts, the frame's journey and the box.
#include <gtest/gtest.h>

#include "Fixtures.h"

namespace zur {
namespace {

using test::AddRoster;
using test::RecordingWindow;
using test::SelectedIndexes;
using test::Steps;
using test::TickWhileTimerOn;
using test::Times;

using RunFixture = test::RunFixture;

using WholeRun = RunFixture;

const std::string StatusPlan = "Příprava na cestu do tunelu";
const std::string StatusBoard = "Vytváření skupiny pro průchod tunelem";
const std::string StatusCross = "Průchod tunelem...";
const std::string StatusBehind = "Skupina za tunelem";
const std::string StatusBefore = "Skupina před tunelem";
const std::string StatusDone = "Úkol dokončen.";

// What the window shows after each step of a fast run, which steps on every tick: the phase's
// status, the total in the label and the time panel, the indicator flipping at every step, and
// the completion box after the last, with the label already showing the total.
struct StepTexts {
    const char* name;
    const char* roster;
    std::vector<std::pair<std::string, int>> afterStep;  // the status text and the total
};

class FastRunSteps : public RunFixture, public testing::WithParamInterface<StepTexts> {};

TEST_P(FastRunSteps, ShowTheirTextsInTurn) {
    const StepTexts& c = GetParam();
    Start(c.roster, true);
    std::string labelInTheBox;
    window.onCompletion = [&] { labelInTheBox = window.labelTime; };
    for (std::size_t step = 0; step < c.afterStep.size(); ++step) {
        run.MoveWithGroup();
        SCOPED_TRACE("after step " + std::to_string(step + 1));
        const auto& [status, total] = c.afterStep[step];
        EXPECT_EQ(window.steps, static_cast<int>(step + 1));
        EXPECT_EQ(window.statusText, status);
        EXPECT_EQ(window.labelTime, std::to_string(total) + " min.");
        EXPECT_EQ(window.timeText, "čas: " + std::to_string(total));
        EXPECT_EQ(window.bevel, step % 2 == 0 ? PanelBevel::Raised : PanelBevel::Lowered);
        EXPECT_EQ(window.completions.size(), step + 1 == c.afterStep.size() ? 1u : 0u);
    }
    const int total = c.afterStep.back().second;
    EXPECT_EQ(window.completions, std::vector<std::string>{"Úkol splněn v čase " + std::to_string(total) + " minut."});
    EXPECT_EQ(labelInTheBox, std::to_string(total) + " min.");
    EXPECT_FALSE(window.timerEnabled);
    EXPECT_EQ(run.Phase(), phDone);
}

INSTANTIATE_TEST_SUITE_P(
    Rosters, FastRunSteps,
    testing::Values(StepTexts{"OneTwoFiveTen", "1 2 5 10",
                              {{StatusBoard, 0}, {StatusCross, 0}, {StatusBehind, 2}, {StatusPlan, 2},
                               {StatusBoard, 2}, {StatusCross, 2}, {StatusBefore, 3}, {StatusPlan, 3},
                               {StatusBoard, 3}, {StatusCross, 3}, {StatusBehind, 13}, {StatusPlan, 13},
                               {StatusBoard, 13}, {StatusCross, 13}, {StatusBefore, 15}, {StatusPlan, 15},
                               {StatusBoard, 15}, {StatusCross, 15}, {StatusBehind, 17}, {StatusDone, 17},
                               {StatusDone, 17}}},
                    StepTexts{"TwoPersons", "3 4",
                              {{StatusBoard, 0}, {StatusCross, 0}, {StatusBehind, 4}, {StatusDone, 4}, {StatusDone, 4}}}),
    test::CaseName());

// Who is planned and who crosses in the run of 1, 2, 5, 10, and where everybody ends.
TEST_F(WholeRun, OneTwoFiveTenPlansAndEnds) {
    Start("1 2 5 10", true);
    EXPECT_EQ(Times(run.StartList()), (std::vector<int>{10, 5, 2, 1}));
    run.MoveWithGroup();
    EXPECT_EQ(Times(run.StartList()), (std::vector<int>{1, 2, 5, 10}));
    EXPECT_EQ(SelectedIndexes(run.StartList()), (std::vector<int>{0, 1}));
    for (int step = 1; step < 5; ++step) run.MoveWithGroup();
    EXPECT_EQ(SelectedIndexes(run.FarList()), std::vector<int>{0});
    TickWhileTimerOn(run, window);
    EXPECT_EQ(Times(run.FarList()), (std::vector<int>{5, 10, 1, 2}));
    EXPECT_EQ(run.StartList().Count(), 0);
    EXPECT_EQ(run.GroupList().Count(), 0);
    EXPECT_EQ(window.groupLeft, 0) << "a fast crossing places the frame once, at its start";
    for (const auto& p : run.RunList()) EXPECT_EQ(p->Side, sdBehind);
}

TEST_F(WholeRun, NormalRunStepsOnThe51stTickAndMovesTheFrame) {
    Start("1 2 5 10", false);
    long tick = 0;
    auto tickTo = [&](long target) {
        while (tick < target) run.MoveWithGroup(), ++tick;
    };
    tickTo(50);
    EXPECT_EQ(window.steps, 0);
    EXPECT_EQ(window.groupLeft, 8) << "the frame keeps its designed place until the first crossing";
    tickTo(51);
    EXPECT_EQ(window.steps, 1);
    EXPECT_EQ(SelectedIndexes(run.StartList()), (std::vector<int>{0, 1}));
    // Phase 3 is entered on tick 102; its step comes on tick 153.
    struct Frame {
        long tick;
        int left;
    };
    // The frame moves SideDistance / TicksPerPhase a tick, cut to whole pixels: 399 is one tick back.
    for (Frame f : {Frame{102, 0}, Frame{103, 8}, Frame{127, SideDistance / 2}, Frame{152, SideDistance},
                    Frame{153, SideDistance}, Frame{305, SideDistance}, Frame{306, SideDistance}, Frame{307, 399},
                    Frame{356, 0}, Frame{357, 0}}) {
        tickTo(f.tick);
        EXPECT_EQ(window.groupLeft, f.left) << "tick " << f.tick;
    }
    tickTo(1070);
    EXPECT_TRUE(window.completions.empty());
    tickTo(1071);
    EXPECT_EQ(window.completions, std::vector<std::string>{"Úkol splněn v čase 17 minut."});
    EXPECT_FALSE(window.timerEnabled);
    EXPECT_EQ(window.groupLeft, SideDistance);
    EXPECT_EQ(window.steps, 21);
}

TEST_F(WholeRun, IdleTicksAndTicksAfterTheEndWriteNothing) {
    for (int i = 0; i < 500; ++i) run.MoveWithGroup();
    EXPECT_EQ(window.writes, 0);
    Start("3 4", true);
    TickWhileTimerOn(run, window);
    const int writes = window.writes;
    EXPECT_EQ(TickWhileTimerOn(run, window), 0) << "the timer stays off after the box";
    EXPECT_EQ(window.writes, writes);
}

struct ShortRun {
    const char* name;
    const char* roster;
    int steps;
    const char* completion;
};

void PrintTo(const ShortRun& c, std::ostream* os) { *os << c.name; }

class ShortRuns : public testing::TestWithParam<ShortRun> {};

TEST_P(ShortRuns, EndWithTheirTotal) {
    const ShortRun& c = GetParam();
    TRoster roster;
    RecordingWindow window;
    TRun run(window);
    AddRoster(roster, c.roster);
    run.StartRun(roster.RosterHead(), true);
    EXPECT_EQ(TickWhileTimerOn(run, window, 100000), c.steps);
    EXPECT_EQ(window.completions, std::vector<std::string>{c.completion});
    EXPECT_EQ(window.statusText, StatusDone);
    EXPECT_EQ(run.StartList().Count() + run.GroupList().Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rosters, ShortRuns,
    testing::Values(ShortRun{"Empty", "", 5, "Úkol splněn v čase 0 minut."},
                    ShortRun{"ThreeAndFour", "3 4", 5, "Úkol splněn v čase 4 minut."},
                    ShortRun{"ThreeOfFive", "5 5 5", 13, "Úkol splněn v čase 15 minut."},
                    ShortRun{"TwoOfZero", "0 0", 5, "Úkol splněn v čase 0 minut."},
                    ShortRun{"NegativeTimesAddNothing", "-4 -9", 5, "Úkol splněn v čase 0 minut."},
                    ShortRun{"SinglePersonCrossesAlone", "7", 5, "Úkol splněn v čase 7 minut."},
                    ShortRun{"SingleNegativePerson", "-7", 5, "Úkol splněn v čase 0 minut."},
                    ShortRun{"BeyondThirtyTwoBits", "2147483647 2147483647 2147483647", 13,
                             "Úkol splněn v čase 6442450941 minut."}),
    test::CaseName());

TEST_F(WholeRun, TheBoxComesAfterTheTimerIsOff) {
    Start("1", true);
    bool timerOnDuringBox = true;
    window.onCompletion = [&] { timerOnDuringBox = window.timerEnabled; };
    TickWhileTimerOn(run, window);
    EXPECT_FALSE(timerOnDuringBox);
}

TEST_F(WholeRun, RestartReplacesTheRunAndKeepsTheOldTextsUntilItsFirstStep) {
    Start("1 2 5 10", true);
    Steps(run, window, 11);  // total 13, in the middle of the run
    roster.AddPerson("late", 4);
    run.StartRun(roster.RosterHead(), false);
    EXPECT_EQ(Times(run.StartList()), (std::vector<int>{4, 10, 5, 2, 1}));
    EXPECT_EQ(run.FarList().Count() + run.GroupList().Count(), 0);
    for (const auto& p : run.RunList()) EXPECT_EQ(p->Side, sdBefore);
    EXPECT_EQ(run.Phase(), phPlanForward);
    EXPECT_EQ(run.TotalTime(), 0);
    EXPECT_FALSE(run.Fast());
    EXPECT_EQ(window.labelTime, "13 min.");
    const PanelBevel bevel = window.bevel;
    for (int i = 0; i < 50; ++i) run.MoveWithGroup();
    EXPECT_EQ(window.labelTime, "13 min.");
    run.MoveWithGroup();
    EXPECT_EQ(window.labelTime, "0 min.");
    EXPECT_NE(window.bevel, bevel) << "the indicator goes on from where the last run left it";
}

TEST_F(WholeRun, TheUsersSelectionDecidesWhoCrosses) {
    Start("1 2 5 10", true);
    Steps(run, window, 1);  // planned: 1 and 2
    run.StartList().SetSelected(1, false);
    run.StartList().SetSelected(3, true);  // the user makes 1 and 10 cross instead
    Steps(run, window, 2);
    EXPECT_EQ(window.labelTime, "10 min.");
    Steps(run, window, 3);  // to the return board: entry 0 of the far list goes back
    EXPECT_EQ(Times(run.GroupList()), std::vector<int>{1});
}

TEST_F(WholeRun, AnEmptyGroupCrossesInNoTime) {
    Start("1 2 5 10", true);
    Steps(run, window, 1);
    run.StartList().SetSelected(0, false);
    run.StartList().SetSelected(1, false);
    Steps(run, window, 2);
    EXPECT_EQ(window.labelTime, "0 min.");
    Steps(run, window, 1);  // arrival with nobody: the run goes on
    EXPECT_EQ(window.statusText, StatusPlan);
    Steps(run, window, 3);  // nobody behind the tunnel returns
    EXPECT_EQ(run.GroupList().Count(), 0);
    EXPECT_EQ(run.StartList().Count(), 4);
}

TEST_F(WholeRun, RemovalAndAdditionDuringARunLeaveItIntact) {
    TTaskEntry task;
    for (const char* time : {"1", "2", "5", "10"}) task.AddTypedPerson(time, time);
    run.StartRun(task.Roster.RosterHead(), true);
    Steps(run, window, 4);  // 1 and 2 are behind the tunnel
    std::weak_ptr<TOsoba> ten = task.Roster.RosterHead();
    for (int i : {3, 1}) {  // remove 10, the run's first person, and 2, who is behind the tunnel
        task.Entries.SetSelected(i, true);
        task.RemoveCurrentPerson();
    }
    task.AddTypedPerson("new", "1");
    EXPECT_EQ(task.Entries.Count(), 3);
    EXPECT_FALSE(ten.expired()) << "the run still holds the record it started with";
    TickWhileTimerOn(run, window);
    EXPECT_EQ(window.completions, std::vector<std::string>{"Úkol splněn v čase 17 minut."});
    EXPECT_EQ(Times(run.FarList()), (std::vector<int>{5, 10, 1, 2}));
    EXPECT_EQ(task.Roster.RosterHead()->Side, 0) << "the person added during the run is not in it";
    run.StartRun(task.Roster.RosterHead(), true);
    EXPECT_TRUE(ten.expired()) << "the next run lets go of the removed records";
    EXPECT_EQ(Times(run.StartList()), (std::vector<int>{1, 5, 1}));
}

TEST_F(WholeRun, ARunStartedFromInsideTheCompletionBoxPlaysFromItsFirstPhase) {
    Start("3 4", true);
    bool restarted = false;
    window.onCompletion = [&] {
        if (restarted) return;
        restarted = true;
        run.StartRun(roster.RosterHead(), true);  // the user clicks a run button while the box is open
    };
    TickWhileTimerOn(run, window);
    ASSERT_TRUE(restarted);
    EXPECT_EQ(window.completions, (std::vector<std::string>{"Úkol splněn v čase 4 minut.", "Úkol splněn v čase 4 minut."}));
    EXPECT_EQ(window.steps, 10) << "the second run made all five of its steps, its planning among them";
    EXPECT_EQ(run.FarList().Count(), 2);
}

TEST_F(WholeRun, TicksDeliveredFromInsideTheBoxPlayTheNewRun) {
    // A front end whose box keeps dispatching timer ticks, once a new run has turned the timer on.
    Start("3 4", true);
    int nested = 0;
    window.onCompletion = [&] {
        if (nested++ > 0) return;
        run.StartRun(roster.RosterHead(), true);
        TickWhileTimerOn(run, window);
    };
    TickWhileTimerOn(run, window);
    EXPECT_EQ(nested, 2);
    EXPECT_EQ(run.Phase(), phDone);
    EXPECT_EQ(window.statusText, StatusDone);
    EXPECT_EQ(window.labelTime, "4 min.");
    EXPECT_EQ(run.FarList().Count(), 2);
    EXPECT_FALSE(window.timerEnabled);
}

TEST_F(WholeRun, WritesATextOnlyWhenItChanges) {
    Start("3 4", true);
    TickWhileTimerOn(run, window);
    EXPECT_EQ(window.texts, (std::vector<std::string>{
                                "panel 1: čas: 0", "panel 2: " + StatusBoard,  // "0 min." stands already
                                "panel 2: " + StatusCross,
                                "panel 1: čas: 4", "label: 4 min.", "panel 2: " + StatusBehind,
                                "panel 2: " + StatusDone,  // the completion step writes the same texts again
                            }));
    EXPECT_EQ(window.steps, 5) << "the indicator flips on every step";
}

}  // namespace
}  // namespace zur
