// Pausing a run, stepping it forward and back by hand, its log, and the menu that offers them.
#include <gtest/gtest.h>

#include <algorithm>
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
              run.TotalTime(), int(run.Phase()), run.Log()};
    for (const EntryList* list : {&run.StartList(), &run.FarList(), &run.GroupList()}) {
        std::string text;
        for (int i = 0; i < list->Count(); ++i) text += list->CaptionAt(i) + (list->IsSelected(i) ? "* " : " ");
        seen.lists.push_back(text);
    }
    for (const auto& p : run.RunList()) seen.sides.push_back(p->Side);
    return seen;
}

using RunControl = test::RunFixture;

// The log's lines as the log window's list holds them.
std::vector<std::string> LogListLines(const TRun& run) {
    std::vector<std::string> lines;
    for (int i = 0; i < run.LogList().Count(); ++i) {
        EXPECT_EQ(run.LogList().PersonAt(i), nullptr);
        lines.push_back(run.LogList().CaptionAt(i));
    }
    return lines;
}

TEST_F(RunControl, TheLogOfOneTwoFiveTen) {
    Start("1 2 5 10", true);
    test::TickWhileTimerOn(run, window);
    const std::vector<std::string> log = {
        "Odhady: 1 a 2 19 (vybráno), 2 a 5 20, 5 a 10 23",
        "Tam: 1, 2 (2 min), celkem 2",
        "Zpět: 1 (1 min), celkem 3",
        "Odhady: 1 a 5 17, 5 a 10 15 (vybráno)",
        "Tam: 5, 10 (10 min), celkem 13",
        "Zpět: 2 (2 min), celkem 15",
        "Odhady: 1 a 2 4 (vybráno)",
        "Tam: 1, 2 (2 min), celkem 17",
        "Úkol splněn v čase 17 minut.",
        "Nejkratší možný čas: 17 min.",
    };
    EXPECT_EQ(run.Log(), log);
    EXPECT_EQ(LogListLines(run), log);
    run.Execute(RunCommand::CopyLog);
    std::string text;
    for (const std::string& line : log) text += line + "\n";
    EXPECT_EQ(window.clipboard, text);
    run.StartRun(roster.RosterHead(), true);
    EXPECT_EQ(run.LogList().Count(), 0) << "a new run starts with an empty log";
}

TEST_F(RunControl, LogsNamesAsTypedAndAnEmptyCrossing) {
    Start("Žofie:3 Adam:4", true);
    test::TickWhileTimerOn(run, window);
    EXPECT_EQ(run.Log(), (std::vector<std::string>{"Odhady: Žofie a Adam 10 (vybráno)", "Tam: Žofie, Adam (4 min), celkem 4",
                                                   "Úkol splněn v čase 4 minut.", "Nejkratší možný čas: 4 min."}));

    RecordingWindow other;
    TRun empty(other);
    empty.StartRun(nullptr, true);
    test::TickWhileTimerOn(empty, other);
    EXPECT_EQ(empty.Log(), (std::vector<std::string>{"Úkol splněn v čase 0 minut.", "Nejkratší možný čas: 0 min."}))
        << "an empty roster logs only the totals";

    TRoster three;
    AddRoster(three, "1 2 5");
    TRun chosen(other);
    chosen.StartRun(three.RosterHead(), true);
    chosen.MoveWithGroup();  // planned
    chosen.StartList().ApplySelection({false, false, false});
    chosen.MoveWithGroup();
    chosen.MoveWithGroup();
    EXPECT_EQ(chosen.Log(), std::vector<std::string>{"Odhady: 1 a 2 9 (vybráno), 2 a 5 10"})
        << "a group of nobody makes no crossing";
}

// A step taken back takes its lines out of the log and out of the log window's list.
TEST_F(RunControl, AStepBackTakesBackItsLogLines) {
    Start("1 2 5 10", true);
    Steps(run, window, 9);  // the second planning, after the first return
    run.Pause();
    ASSERT_EQ(run.Log().back(), "Odhady: 1 a 5 17, 5 a 10 15 (vybráno)");
    const std::vector<std::string> before = run.Log();
    run.StepForward();  // boarding writes nothing
    run.StepForward();  // the crossing
    ASSERT_EQ(run.Log().size(), before.size() + 1);
    run.StepBack();
    run.StepBack();
    EXPECT_EQ(run.Log(), before);
    EXPECT_EQ(LogListLines(run), before);
    run.StepBack();
    EXPECT_EQ(run.Log(), std::vector<std::string>(before.begin(), before.end() - 1)) << "and the planning's ratings";
    EXPECT_EQ(LogListLines(run), run.Log());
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

// How many ticks after "Pokračovat" the next step comes: as many as when the run first stood where
// it stands. A step back over the timer's step puts the run at the start of that step's phase, so
// a normal run waits a whole phase again; a step by hand is made where the run was paused, and a
// step back over it returns there.
struct GoingOnCase {
    const char* name;
    bool fast;
    int ticks;  // before the pause; a normal run of 1, 2, 5 and 10 makes its steps on ticks 51, 102, 153, ...
    std::vector<RunCommand> whilePaused;
    int ticksToTheStep;
};

void PrintTo(const GoingOnCase& c, std::ostream* os) { *os << c.name; }

class GoingOn : public test::RunFixture, public testing::WithParamInterface<GoingOnCase> {};

TEST_P(GoingOn, TheNextStepComesAsWhenTheRunFirstStoodThere) {
    const GoingOnCase& c = GetParam();
    Start("1 2 5 10", c.fast);
    for (int i = 0; i < c.ticks; ++i) run.MoveWithGroup();
    run.Execute(RunCommand::PauseOrResume);
    for (RunCommand command : c.whilePaused) run.Execute(command);
    run.Execute(RunCommand::PauseOrResume);
    ASSERT_FALSE(run.Paused());
    const int steps = run.StepsDone();
    int ticks = 0;
    while (run.StepsDone() == steps && ticks < 1000) run.MoveWithGroup(), ++ticks;
    EXPECT_EQ(ticks, c.ticksToTheStep);
}

constexpr int WholePhase = TicksPerPhase + 1;
using enum RunCommand;

INSTANTIATE_TEST_SUITE_P(
    Runs, GoingOn,
    testing::Values(GoingOnCase{"ANormalRunAfterAStepBack", false, 160, {StepBack}, WholePhase},
                    GoingOnCase{"ANormalRunRightAfterTheTimersStepAndAStepBack", false, 153, {StepBack}, WholePhase},
                    GoingOnCase{"ANormalRunAfterStepsBack", false, 160, {StepBack, StepBack, StepBack}, WholePhase},
                    GoingOnCase{"ANormalRunAfterAStepBackForwardAndBack", false, 160, {StepBack, StepForward, StepBack},
                                WholePhase},
                    GoingOnCase{"AFastRunAfterAStepBack", true, 9, {StepBack}, 1},
                    GoingOnCase{"ANormalRunAfterAPause", false, 160, {}, WholePhase - 7},
                    GoingOnCase{"AFastRunAfterAPause", true, 9, {}, 1},
                    GoingOnCase{"ANormalRunAfterAStepByHand", false, 160, {StepForward}, WholePhase},
                    GoingOnCase{"ANormalRunAfterAStepByHandTakenBack", false, 160, {StepForward, StepBack},
                                WholePhase - 7},
                    GoingOnCase{"ANormalRunAfterStepsByHandTakenBack", false, 160, {StepForward, StepForward, StepBack},
                                WholePhase}),
    test::CaseName());

// Going on after stepping back over the timer's steps: from then on the window shows, tick by tick,
// what it showed when the run first went from there, the frame's journey and the box included.
TEST(RunControlProperty, GoingOnAfterStepsBackPlaysTheRunAsItFirstWent) {
    std::mt19937 random(27);
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const bool fast = round % 2 == 0;
        std::string people;
        for (int i = 0, n = int(random() % 6); i < n; ++i) people += std::to_string(int(random() % 9) - 2) + " ";
        TRoster first, second;
        AddRoster(first, people);
        AddRoster(second, people);
        RecordingWindow aloneWindow, window;
        TRun alone(aloneWindow), run(window);
        // What the run left alone showed after each tick, and the tick from which each step's phase went.
        alone.StartRun(first.RosterHead(), fast);
        std::vector<Seen> shown{Look(alone, aloneWindow)};
        std::vector<std::size_t> phaseFrom{0};
        while (aloneWindow.timerEnabled) {
            alone.MoveWithGroup();
            shown.push_back(Look(alone, aloneWindow));
            if (alone.StepsDone() == int(phaseFrom.size())) phaseFrom.push_back(shown.size() - 1);
        }
        run.StartRun(second.RosterHead(), fast);
        const std::size_t pauseAt = random() % (shown.size() - 1);  // before the tick that ends the run
        for (std::size_t t = 0; t < pauseAt; ++t) run.MoveWithGroup();
        run.Pause();
        if (run.StepsDone() == 0) continue;
        const int back = 1 + int(random() % unsigned(std::min(run.StepsDone(), 3)));
        for (int s = 0; s < back; ++s) run.StepBack();
        run.Resume();
        for (std::size_t t = phaseFrom[std::size_t(run.StepsDone())]; t < shown.size(); ++t) {
            ASSERT_EQ(Look(run, window), shown[t]) << "at tick " << t << " of the run left alone";
            if (t + 1 < shown.size()) run.MoveWithGroup();
        }
        EXPECT_FALSE(window.timerEnabled);
        EXPECT_EQ(window.completions, aloneWindow.completions);
    }
}

TEST_F(RunControl, TheMenuOffersWhatCanAct) {
    auto enabled = [&] {
        std::string states;
        for (const RunMenuItem& item : run.MenuItems()) states += item.Enabled ? '1' : '0';
        return states;
    };
    EXPECT_EQ(enabled(), "00000111") << "before any run only the task's link can be copied and the log and timeline windows shown";
    Start("3 4", true);
    EXPECT_EQ(run.MenuItems()[0].Caption, "&Pozastavit");
    EXPECT_EQ(enabled(), "10010111");
    run.Execute(RunCommand::PauseOrResume);
    EXPECT_EQ(run.MenuItems()[0].Caption, "&Pokračovat");
    EXPECT_EQ(enabled(), "11010111");
    run.Execute(RunCommand::StepForward);
    EXPECT_EQ(enabled(), "11111111") << "the planning's ratings were logged";
    for (int step = 2; step <= 5; ++step) run.Execute(RunCommand::StepForward);  // the last is the completion
    EXPECT_EQ(window.completions.size(), 1u);
    EXPECT_FALSE(run.Paused());
    EXPECT_EQ(enabled(), "00001111");
    std::vector<std::pair<RunCommand, std::string_view>> items;
    for (const RunMenuItem& item : run.MenuItems()) items.emplace_back(item.Command, item.Caption);
    EXPECT_EQ(items, (std::vector<std::pair<RunCommand, std::string_view>>{
                         {RunCommand::PauseOrResume, "&Pozastavit"},
                         {RunCommand::StepForward, "&Další krok"},
                         {RunCommand::StepBack, "Př&edchozí krok"},
                         {RunCommand::Finish, "D&okončit"},
                         {RunCommand::CopyLog, "&Kopírovat průběh"},
                         {RunCommand::CopyTaskLink, "Kopírovat odkaz &na úlohu"},
                         {RunCommand::ShowLog, "&Zobrazit průběh"},
                         {RunCommand::ShowTimeline, "Zobrazit ča&sovou osu"},
                     }));
    run.Execute(RunCommand::ShowLog);
    EXPECT_EQ(window.logShown, 1);
    run.Execute(RunCommand::ShowTimeline);
    EXPECT_EQ(window.timelineShown, 1);
    EXPECT_EQ(window.logShown, 1);
}

// What a list on screen keeps of the notifications alone, and how many it heard.
struct HeardRows : EntryListView {
    const EntryList& list;
    std::vector<std::string> rows;
    int notices = 0;
    explicit HeardRows(const EntryList& l) : list(l) {}
    void EntryAppended(int i) override { ++notices, rows.insert(rows.begin() + i, list.CaptionAt(i)); }
    void EntriesAppended(int first, int last) override {
        ++notices;
        for (int i = first; i <= last; ++i) rows.insert(rows.begin() + i, list.CaptionAt(i));
    }
    void EntryDeleted(int i) override { ++notices, rows.erase(rows.begin() + i); }
    void EntriesExchanged(int i, int j) override { ++notices, std::swap(rows[std::size_t(i)], rows[std::size_t(j)]); }
    void EntriesCleared() override { ++notices, rows.clear(); }
    void SelectionChanged(int) override { ++notices; }
    void EntriesChanged(int first, int last) override {
        ++notices;
        for (int i = first; i <= last; ++i) rows[std::size_t(i)] = list.CaptionAt(i);
    }
    void SelectionsChanged(int, int) override { ++notices; }
};

// "Dokončit" leaves a run as the run left alone to its end leaves it, whenever it is chosen, paused
// or not, in normal and fast runs; the box comes over the same texts.
TEST_F(RunControl, FinishingEndsTheRunAsTheTimerWould) {
    for (bool fast : {true, false})
        for (bool pause : {false, true})
            for (long finishAt : {0L, 1L, 2L, 3L, 7L, 20L, 52L, 60L, 130L, 153L, 400L, 1500L, 2700L}) {
                SCOPED_TRACE(std::string(fast ? "fast" : "normal") + (pause ? ", paused" : "") + ", at tick " +
                             std::to_string(finishAt));
                TRoster a, b;
                AddRoster(a, "1 2 5 10 3 7 4 9");
                AddRoster(b, "1 2 5 10 3 7 4 9");
                RecordingWindow wa, wb;
                std::string inBoxA, inBoxB;
                wa.onCompletion = [&] { inBoxA = wa.statusText + " | " + wa.labelTime + " | " + wa.timeText; };
                wb.onCompletion = [&] { inBoxB = wb.statusText + " | " + wb.labelTime + " | " + wb.timeText; };
                TRun alone(wa), finished(wb);
                alone.StartRun(a.RosterHead(), fast);
                finished.StartRun(b.RosterHead(), fast);
                test::TickWhileTimerOn(alone, wa);
                for (long tick = 0; tick < finishAt && wb.timerEnabled; ++tick) finished.MoveWithGroup();
                if (!wb.timerEnabled) continue;  // that run is over by then
                if (pause) finished.Execute(RunCommand::PauseOrResume);
                finished.Execute(RunCommand::Finish);
                EXPECT_EQ(Look(finished, wb), Look(alone, wa));
                EXPECT_EQ(LogListLines(finished), alone.Log());
                EXPECT_EQ(wb.completions, wa.completions);
                EXPECT_EQ(inBoxB, inBoxA);
                EXPECT_FALSE(wb.timerEnabled);
                EXPECT_FALSE(finished.Running());
                EXPECT_FALSE(finished.Paused());
            }
}

TEST_F(RunControl, FinishingTakesTheUsersSelectionAsItStands) {
    TRoster other;
    AddRoster(other, "1 2 5 10");
    RecordingWindow byHandWindow;
    TRun byHand(byHandWindow);
    Start("1 2 5 10", false);
    byHand.StartRun(other.RosterHead(), false);
    for (TRun* r : {&run, &byHand}) {
        r->Pause();
        r->StepForward();  // planned: 1 and 2
        r->StartList().ApplySelection({true, false, false, true});  // the user sends 1 and 10
    }
    run.Finish();
    while (byHand.Paused()) byHand.StepForward();
    EXPECT_EQ(Look(run, window), Look(byHand, byHandWindow));
    EXPECT_EQ(run.Log().back(), "Nejkratší možný čas: 17 min., tento průběh trval o 2 min. déle.");
}

// Each list's view hears of the whole finish at once: a clearing and a range of rows, and the log
// its new lines as one range before the two closing lines.
TEST_F(RunControl, FinishingTellsEachListsViewOnce) {
    std::mt19937 random{5};
    std::string people;
    for (int i = 0; i < 300; ++i) people += std::to_string(1 + random() % 50) + " ";
    Start(people, false);
    for (int i = 0; i < 1000; ++i) run.MoveWithGroup();
    std::vector<EntryList*> lists = {&run.StartList(), &run.FarList(), &run.GroupList(), &run.LogList()};
    std::vector<std::unique_ptr<HeardRows>> views;
    for (EntryList* list : lists) {
        views.push_back(std::make_unique<HeardRows>(*list));
        list->SetView(views.back().get());
        views.back()->notices = 0;
    }
    run.Finish();
    for (std::size_t k = 0; k < lists.size(); ++k) {
        SCOPED_TRACE("list " + std::to_string(k));
        EXPECT_LE(views[k]->notices, 3);
        std::vector<std::string> rows;
        for (int i = 0; i < lists[k]->Count(); ++i) rows.push_back(lists[k]->CaptionAt(i));
        EXPECT_EQ(views[k]->rows, rows);
        lists[k]->SetView(nullptr);
    }
    EXPECT_EQ(run.FarList().Count(), 300);
    EXPECT_EQ(window.completions.size(), 1u);
}

TEST_F(RunControl, FinishingWantsARunThatIsGoing) {
    run.Finish();
    EXPECT_EQ(window.writes, 0) << "before any run";
    Start("3 4", true);
    test::TickWhileTimerOn(run, window);
    const int writes = window.writes;
    run.Finish();
    EXPECT_EQ(window.writes, writes) << "after the box";
    EXPECT_EQ(window.completions.size(), 1u);
}

TEST_F(RunControl, ARunStartedFromTheBoxOfAFinishedRunPlaysFromItsStart) {
    Start("1 2 5 10", false);
    bool restarted = false;
    window.onCompletion = [&] {
        if (!std::exchange(restarted, true)) run.StartRun(roster.RosterHead(), true);
    };
    run.Finish();
    ASSERT_TRUE(restarted);
    EXPECT_TRUE(run.Running());
    EXPECT_EQ(run.Phase(), phPlanForward);
    EXPECT_TRUE(window.timerEnabled);
    EXPECT_EQ(run.LogList().Count(), 0);
    test::TickWhileTimerOn(run, window);
    EXPECT_EQ(window.completions.size(), 2u);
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
