// Invariants of whole runs over many random rosters, against the puzzle's known optimum.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "Fixtures.h"

namespace zur {
namespace {

using test::RecordingWindow;

// The least total time of the puzzle, computed on its own from the sorted times.
std::int64_t Optimum(std::vector<std::int64_t> t) {
    std::sort(t.begin(), t.end());
    std::int64_t total = 0;
    std::size_t n = t.size();
    for (; n > 3; n -= 2) total += std::min(t[0] + 2 * t[1] + t[n - 1], 2 * t[0] + t[n - 2] + t[n - 1]);
    if (n == 3) total += t[0] + t[1] + t[2];
    if (n == 2) total += t[1];
    if (n == 1) total += t[0];
    return total;
}

TEST(RunProperties, RandomRostersCrossInTheLeastTime) {
    std::mt19937 random(20261221);
    for (int round = 0; round < 3000; ++round) {
        const int n = static_cast<int>(random() % 13);
        const int maxTime = round % 3 == 0 ? 5 : 100;  // small ranges give many equal times
        TRoster roster;
        std::vector<std::int64_t> times;
        for (int i = 0; i < n; ++i) {
            const int time = 1 + static_cast<int>(random() % maxTime);
            roster.AddPerson(std::to_string(i), time);
            times.push_back(time);
        }
        RecordingWindow window;
        TRun run(window);
        run.StartRun(roster.RosterHead(), true);

        std::int64_t crossingsTotal = 0;
        while (window.timerEnabled) {
            const TPhase phase = run.Phase();
            if (phase == phCrossForward || phase == phCrossBack) {
                const EntryList& group = run.GroupList();
                ASSERT_LE(group.Count(), GroupSize) << "round " << round;
                ASSERT_EQ(group.Count(), phase == phCrossBack ? 1 : std::min(n, 2)) << "round " << round;
                std::int64_t slowest = 0;
                for (int i = 0; i < group.Count(); ++i) slowest = std::max<std::int64_t>(slowest, group.PersonAt(i)->Time);
                crossingsTotal += slowest;
            }
            run.MoveWithGroup();
            ASSERT_LE(window.steps, 8 * std::max(n - 2, 0) + 5) << "round " << round;
        }
        SCOPED_TRACE("round " + std::to_string(round) + ", " + std::to_string(n) + " persons");
        EXPECT_EQ(window.steps, 8 * std::max(n - 2, 0) + 5);
        EXPECT_EQ(run.FarList().Count(), n);
        for (const auto& p : run.RunList()) EXPECT_EQ(p->Side, sdBehind);
        EXPECT_EQ(run.TotalTime(), crossingsTotal);
        EXPECT_EQ(run.TotalTime(), Optimum(times));
        EXPECT_EQ(window.completions, std::vector<std::string>{CompletionText(run.TotalTime())});
    }
}

}  // namespace
}  // namespace zur
