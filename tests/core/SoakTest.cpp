// Thousands of random runs with a user in the way at every moment: selections in all three lists,
// new runs, persons added and removed, pauses, steps and runs finished at once. After every tick
// each person's side agrees with its list, nobody is lost or in two lists, the total is the sum of
// each crossing's slowest time; and once the user leaves the planner alone, the run comes to its end.
// ZUR_SOAK_RUNS and ZUR_SOAK_SEED set a longer or another soak.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>

#include "../TestRun.h"
#include "Fixtures.h"

namespace zur {
namespace {

long FromEnvironment(const char* name, long fallback) {
    const char* value = std::getenv(name);
    return value ? std::strtol(value, nullptr, 10) : fallback;
}

std::string RandomTimeText(std::mt19937& random) {
    static const char* texts[] = {"0", "1", "2", "5", "10", "-3", "2147483647", "$80000000", " 7", "7 ", "", "x", "$FFFFFFFF"};
    return random() % 3 ? std::to_string(random() % 20) : texts[random() % std::size(texts)];
}

// Every person of the run stands in exactly one list, the one of its side.
::testing::AssertionResult Consistent(const TRun& run) {
    std::map<const TOsoba*, int> seen;
    const std::pair<const EntryList*, std::uint8_t> lists[] = {
        {&run.StartList(), sdBefore}, {&run.FarList(), sdBehind}, {&run.GroupList(), sdGroup}};
    for (const auto& [list, side] : lists)
        for (int i = 0; i < list->Count(); ++i) {
            if (list->PersonAt(i)->Side != side) return ::testing::AssertionFailure() << "a side disagrees with its list";
            ++seen[list->PersonAt(i)];
        }
    for (const auto& p : run.RunList())
        if (seen[p.get()] != 1) return ::testing::AssertionFailure() << "a person is lost or in two lists";
    if (seen.size() != run.RunList().size()) return ::testing::AssertionFailure() << "a stranger in the lists";
    return ::testing::AssertionSuccess();
}

ZUR_SLOW_TEST(Soak, RandomRunsWithAUserInTheWay) {
    const long runs = FromEnvironment("ZUR_SOAK_RUNS", 2000);
    const auto seed = std::uint32_t(FromEnvironment("ZUR_SOAK_SEED", 20261222));
    std::mt19937 random(seed);
    long ticks = 0;
    for (long round = 0; round < runs; ++round) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", round " + std::to_string(round));
        TTaskEntry task;
        test::RecordingWindow window;
        TRun run(window);
        for (int i = 0, n = int(random() % 9); i < n; ++i) {
            try {
                task.AddTypedPerson(std::to_string(i), RandomTimeText(random));
            } catch (const std::runtime_error&) {
            }
        }
        run.StartRun(task.Roster.RosterHead(), random() % 2);
        std::int64_t total = 0;  // the sum of each crossing's slowest time, as the test sees them
        // The test's total after each step done so far, from its own sums, so that a step back
        // returns to the total the test counted before that step, not to what the run says.
        std::vector<std::int64_t> totalAfter{0};
        // Does what it is given, adding a crossing's slowest time if that made the crossing's step.
        auto watched = [&](auto&& what) {
            const TPhase phase = run.Phase();
            std::int64_t slowest = 0;
            for (int i = 0; i < run.GroupList().Count(); ++i)
                slowest = std::max<std::int64_t>(slowest, run.GroupList().PersonAt(i)->Time);
            const int steps = run.StepsDone();
            what();
            if (run.StepsDone() == steps) return;
            if (phase == phCrossForward || phase == phCrossBack) total += slowest;
            totalAfter.resize(std::size_t(run.StepsDone()) + 1, total);
            totalAfter.back() = total;
        };
        auto tick = [&] {
            watched([&] { run.MoveWithGroup(); });
            ++ticks;
        };
        for (int action = 0, actions = int(random() % 40); action < actions; ++action) {
            switch (random() % 11) {
            case 0:
            case 1:
            case 2:
                for (int t = 0, count = 1 + int(random() % 60); t < count && window.timerEnabled; ++t) {
                    tick();
                    ASSERT_TRUE(Consistent(run));
                    ASSERT_EQ(run.TotalTime(), total);
                }
                break;
            case 3: {
                EntryList& list = run.List(RunListId(random() % 3));
                list.ApplySelection(test::UserSelection(list, random));
                break;
            }
            case 4:
                run.StartRun(task.Roster.RosterHead(), random() % 2);
                total = 0;
                totalAfter = {0};
                break;
            case 5:
                try {
                    task.AddTypedPerson("new", RandomTimeText(random));
                } catch (const std::runtime_error&) {
                }
                break;
            case 6:
                if (task.Entries.Count() > 0) {
                    task.Entries.SetSelected(int(random() % std::size_t(task.Entries.Count())), true);
                    task.RemoveCurrentPerson();
                }
                break;
            case 7: run.Execute(RunCommand::PauseOrResume); break;
            case 8: watched([&] { run.Execute(RunCommand::StepForward); }); break;
            case 9:
                run.Execute(RunCommand::StepBack);
                ASSERT_LT(std::size_t(run.StepsDone()), totalAfter.size());
                totalAfter.resize(std::size_t(run.StepsDone()) + 1);
                total = totalAfter.back();
                ASSERT_EQ(run.TotalTime(), total) << "after a step back";
                break;
            case 10:
                // Dokončit: the rest at once, and the run is over with everybody behind the tunnel.
                if (!run.Running()) break;
                run.Execute(RunCommand::Finish);
                ASSERT_FALSE(run.Running());
                ASSERT_FALSE(window.timerEnabled);
                ASSERT_EQ(run.FarList().Count(), int(run.RunList().size()));
                ASSERT_EQ(window.completions.back(), CompletionText(run.TotalTime()));
                ASSERT_GE(run.TotalTime(), total) << "the crossings before it stay counted";
                total = run.TotalTime();
                totalAfter.resize(std::size_t(run.StepsDone()) + 1, total);
                break;
            }
            ASSERT_TRUE(Consistent(run));
        }
        // Left alone, the run comes to its end, with everybody behind the tunnel.
        if (run.Paused()) run.Resume();
        const std::string failure = test::TickToEnd(run, window, [&] {
            tick();
            if (!Consistent(run)) return std::string(Consistent(run).message());
            return run.TotalTime() == total ? std::string() : "the total is " + std::to_string(run.TotalTime());
        });
        ASSERT_EQ(failure, "");
        ASSERT_EQ(run.FarList().Count(), int(run.RunList().size()));
    }
    std::printf("soaked %ld runs, %ld ticks\n", runs, ticks);
}

}  // namespace
}  // namespace zur
