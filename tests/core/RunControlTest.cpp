// Pausing a run, stepping it forward and back by hand, its log, and the menu that offers them.
#include <gtest/gtest.h>

#include <random>

#include "Fixtures.h"

namespace zur {
namespace {

using test::AddRoster;
using test::RecordingWindow;
using test::Steps;

// Everything that a window shows of a run, and the person fields that a run writes.
struct Seen {
    std::vector<std::string> lists;  // "caption*" for a selected entry, list by list
    std::vector<int> sides;
    PanelBevel bevel;
    std::string timeText, statusText, labelTime;
    int groupLeft;
    std::int64_t total;
    int phase;
    std::vector<std::string> log;
    friend bool operator==(const Seen&, const Seen&) = default;
};

void PrintTo(const Seen& s, std::ostream* os) {
    *os << "phase " << s.phase << ", total " << s.total << ", status '" << s.statusText << "', label '" << s.labelTime
        << "', frame " << s.groupLeft << ", lists:";
    for (const std::string& l : s.lists) *os << " [" << l << "]";
}

Seen Look(const TRun& run, const RecordingWindow& window) {
    Seen seen{{}, {}, window.bevel, window.timeText, window.statusText, window.labelTime, window.groupLeft,
              run.TotalTime(), run.Phase(), run.Log()};
    for (const EntryList* list : {&run.StartList(), &run.FarList(), &run.GroupList()}) {
        std::string text;
        for (int i = 0; i < list->Count(); ++i) text += list->CaptionAt(i) + (list->IsSelected(i) ? "* " : " ");
        seen.lists.push_back(text);
    }
    for (const auto& p : run.RunList()) seen.sides.push_back(p->Side);
    return seen;
}

using RunControl = test::RunFixture;

TEST_F(RunControl, TheLogOfOneTwoFiveTen) {
    Start("1 2 5 10", true);
    test::TickWhileTimerOn(run, window);
    EXPECT_EQ(run.Log(), (std::vector<std::string>{
                             "Tam: 1, 2 (2 min), celkem 2",
                             "Zpět: 1 (1 min), celkem 3",
                             "Tam: 5, 10 (10 min), celkem 13",
                             "Zpět: 2 (2 min), celkem 15",
                             "Tam: 1, 2 (2 min), celkem 17",
                             "Úkol splněn v čase 17 minut.",
                         }));
    run.Execute(RunCommand::CopyLog);
    EXPECT_EQ(window.clipboard, "Tam: 1, 2 (2 min), celkem 2\nZpět: 1 (1 min), celkem 3\nTam: 5, 10 (10 min), celkem 13\n"
                                "Zpět: 2 (2 min), celkem 15\nTam: 1, 2 (2 min), celkem 17\nÚkol splněn v čase 17 minut.\n");
}

TEST_F(RunControl, LogsNamesAsTypedAndAnEmptyCrossing) {
    Start("Žofie:3 Adam:4", true);
    test::TickWhileTimerOn(run, window);
    EXPECT_EQ(run.Log(), (std::vector<std::string>{"Tam: Žofie, Adam (4 min), celkem 4", "Úkol splněn v čase 4 minut."}));

    RecordingWindow other;
    TRun empty(other);
    empty.StartRun(nullptr, true);
    test::TickWhileTimerOn(empty, other);
    EXPECT_EQ(empty.Log(), std::vector<std::string>{"Úkol splněn v čase 0 minut."}) << "an empty roster logs only the total";

    TRoster three;
    AddRoster(three, "1 2 5");
    TRun chosen(other);
    chosen.StartRun(three.RosterHead(), true);
    chosen.MoveWithGroup();  // planned
    chosen.StartList().ApplySelection({false, false, false});
    chosen.MoveWithGroup();
    chosen.MoveWithGroup();
    EXPECT_TRUE(chosen.Log().empty()) << "a group of nobody makes no crossing";
}

TEST_F(RunControl, PauseKeepsEveryValueUntilTheRunGoesOn) {
    Start("1 2 5 10", false);
    for (int i = 0; i < 127; ++i) run.MoveWithGroup();  // the first crossing, half-way
    const Seen before = Look(run, window);
    run.Execute(RunCommand::PauseOrResume);
    EXPECT_TRUE(run.Paused());
    EXPECT_FALSE(window.timerEnabled);
    EXPECT_EQ(window.statusText, "Pozastaveno: Průchod tunelem...");
    for (int i = 0; i < 500; ++i) run.MoveWithGroup();  // a tick that was on its way
    Seen paused = Look(run, window);
    paused.statusText = before.statusText;
    EXPECT_EQ(paused, before);
    run.Execute(RunCommand::PauseOrResume);
    EXPECT_FALSE(run.Paused());
    EXPECT_TRUE(window.timerEnabled);
    EXPECT_EQ(Look(run, window), before);
    EXPECT_EQ(test::TickWhileTimerOn(run, window), 1071 - 127) << "the phase and its ticks were kept";
    EXPECT_EQ(window.completions, std::vector<std::string>{"Úkol splněn v čase 17 minut."});
}

TEST_F(RunControl, AStepWhilePausedIsTheStepTheTimerWouldHaveMade) {
    for (bool fast : {true, false}) {
        for (int pausedAt : {1, 60, 130, 153, 400}) {
            TRoster a, b;
            AddRoster(a, "1 2 5 10 3");
            AddRoster(b, "1 2 5 10 3");
            RecordingWindow wa, wb;
            TRun ra(wa), rb(wb);
            ra.StartRun(a.RosterHead(), fast);
            rb.StartRun(b.RosterHead(), fast);
            for (int i = 0; i < pausedAt && wa.timerEnabled; ++i) ra.MoveWithGroup(), rb.MoveWithGroup();
            if (!wa.timerEnabled) continue;
            ra.Pause();
            ra.StepForward();
            Steps(rb, wb, 1);
            Seen stepped = Look(ra, wa), ticked = Look(rb, wb);
            EXPECT_EQ(stepped.statusText, PausedStatusText(ticked.statusText));
            stepped.statusText = ticked.statusText;
            EXPECT_EQ(stepped, ticked) << (fast ? "fast" : "normal") << " run paused at tick " << pausedAt;
        }
    }
}

// Steps forward by hand, the user changing selections between them, then all the way back: each
// step back shows exactly what stood before that step.
TEST(RunControlProperty, StepsBackRestoreWhatTheWindowShowed) {
    std::mt19937 random(14);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        TRoster roster;
        const int n = int(random() % 7);
        for (int i = 0; i < n; ++i) roster.AddPerson(std::to_string(i), int(random() % 9) - 2);
        RecordingWindow window;
        TRun run(window);
        const bool fast = round % 2 == 0;
        run.StartRun(roster.RosterHead(), fast);
        const int ticks = int(random() % (fast ? 12 : 600));
        for (int i = 0; i < ticks && window.timerEnabled; ++i) run.MoveWithGroup();
        if (!run.Running()) continue;
        run.Pause();
        std::vector<Seen> before;
        const int steps = 1 + int(random() % 12);
        for (int s = 0; s < steps && run.Paused(); ++s) {
            if (random() % 3 == 0) run.StartList().ApplySelection(test::UserSelection(run.StartList(), random));
            before.push_back(Look(run, window));
            run.StepForward();
        }
        if (!run.Paused()) {  // the last step completed the run: nothing to go back from
            before.pop_back();
            continue;
        }
        while (!before.empty()) {
            run.StepBack();
            ASSERT_EQ(Look(run, window), before.back()) << "after going back to step " << before.size() - 1;
            before.pop_back();
        }
        const std::vector<RunMenuItem> menu = run.MenuItems();
        EXPECT_EQ(menu[2].Enabled, run.StepsDone() > 0);
    }
}

TEST_F(RunControl, AStepBackInTheMiddleOfACrossingPutsTheFrameBack) {
    Start("1 2 5 10", false);
    for (int i = 0; i < 127; ++i) run.MoveWithGroup();
    run.Pause();
    const Seen before = Look(run, window);
    EXPECT_EQ(before.groupLeft, 204);
    run.StepForward();
    EXPECT_EQ(window.labelTime, "2 min.");
    run.StepBack();
    EXPECT_EQ(Look(run, window), before);
    run.Resume();
    EXPECT_EQ(test::TickWhileTimerOn(run, window), 1071 - 127) << "and the run goes on from there";
}

TEST_F(RunControl, TheMenuOffersWhatCanAct) {
    auto enabled = [&] {
        std::string states;
        for (const RunMenuItem& item : run.MenuItems()) states += item.Enabled ? '1' : '0';
        return states;
    };
    EXPECT_EQ(enabled(), "0000") << "before any run";
    Start("3 4", true);
    EXPECT_EQ(run.MenuItems()[0].Caption, "&Pozastavit");
    EXPECT_EQ(enabled(), "1000");
    run.Execute(RunCommand::PauseOrResume);
    EXPECT_EQ(run.MenuItems()[0].Caption, "&Pokračovat");
    EXPECT_EQ(enabled(), "1100");
    run.Execute(RunCommand::StepForward);
    EXPECT_EQ(enabled(), "1110");
    run.Execute(RunCommand::StepForward);
    run.Execute(RunCommand::StepForward);
    EXPECT_EQ(enabled(), "1111") << "a crossing was logged";
    run.Execute(RunCommand::StepForward);
    run.Execute(RunCommand::StepForward);  // the completion
    EXPECT_EQ(window.completions.size(), 1u);
    EXPECT_FALSE(run.Paused());
    EXPECT_EQ(enabled(), "0001");
    EXPECT_EQ(run.MenuItems()[2].Caption, "Př&edchozí krok");
    EXPECT_EQ(run.MenuItems()[1].Caption, "&Další krok");
    EXPECT_EQ(run.MenuItems()[3].Caption, "&Kopírovat průběh");
}

TEST_F(RunControl, ANewRunEndsThePause) {
    Start("1 2 5 10", true);
    Steps(run, window, 3);
    run.Pause();
    run.StartRun(roster.RosterHead(), true);
    EXPECT_FALSE(run.Paused());
    EXPECT_TRUE(window.timerEnabled);
    EXPECT_EQ(window.statusText, "Skupina za tunelem") << "the old run's text stands, without the pause note";
    EXPECT_EQ(run.StepsDone(), 0);
    EXPECT_TRUE(run.Log().empty());
}

}  // namespace
}  // namespace zur
