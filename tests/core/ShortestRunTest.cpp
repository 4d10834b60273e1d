// The shortest possible time against an exhaustive search of every way across and against the
// recurrence written out, and the shortest plan played out.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <queue>
#include <random>

#include "core/ShortestRun.h"

namespace zur {
namespace {

// Every way across for a handful of persons: any one or two cross with the torch, any one or two
// bring it back, the cheapest total found by Dijkstra's search over who stands before the tunnel
// and where the torch is.
std::int64_t ExhaustiveShortest(const std::vector<std::int32_t>& times) {
    const int n = int(times.size());
    const unsigned everybody = (1u << n) - 1;
    using State = std::pair<unsigned, bool>;  // who stands before the tunnel, the torch behind it
    std::map<State, std::int64_t> best;
    using Reached = std::pair<std::int64_t, State>;
    std::priority_queue<Reached, std::vector<Reached>, std::greater<>> next;
    next.push({0, {everybody, false}});
    while (!next.empty()) {
        const auto [cost, state] = next.top();
        next.pop();
        const auto [before, torchBehind] = state;
        if (best.count(state)) continue;
        best[state] = cost;
        if (before == 0) return cost;
        const unsigned side = torchBehind ? everybody & ~before : before;
        for (int a = 0; a < n; ++a)
            for (int b = a; b < n; ++b) {
                const unsigned group = 1u << a | 1u << b;
                if ((side & group) != group) continue;
                const std::int64_t pace = std::max(times[std::size_t(a)], times[std::size_t(b)]);
                next.push({cost + pace, {torchBehind ? before | group : before & ~group, !torchBehind}});
            }
    }
    return -1;  // not reached: everybody can always cross
}

// The recurrence over the sorted times, written out as a table.
std::int64_t RecurrenceShortest(std::vector<std::int32_t> times) {
    std::sort(times.begin(), times.end());
    const std::size_t n = times.size();
    if (n == 0) return 0;
    std::vector<std::int64_t> f(n + 1);
    auto t = [&](std::size_t k) -> std::int64_t { return times[k - 1]; };
    f[1] = t(1);
    if (n >= 2) f[2] = t(2);
    for (std::size_t k = 3; k <= n; ++k) f[k] = std::min(f[k - 1] + t(1) + t(k), f[k - 2] + t(1) + 2 * t(2) + t(k));
    return f[n];
}

TEST(ShortestTime, OfRostersWithTheirKnownAnswers) {
    const struct {
        std::vector<std::int32_t> times;
        std::optional<std::int64_t> shortest;
    } cases[] = {
        {{}, 0},
        {{7}, 7},
        {{4, 3}, 4},
        {{10, 5, 2, 1}, 17},
        {{1, 1, 1}, 3},
        {{1, 20, 21}, 42},  // the slow ones each go with the fastest
        {{2147483647, 2147483647, 2147483647}, 6442450941},
        {{0, 5}, std::nullopt},
        {{3, -1, 5}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ShortestTime(c.times), c.shortest) << testing::PrintToString(c.times);
}

TEST(ShortestTime, EqualsEveryWayAcrossForUpToSevenPersons) {
    std::mt19937 random{7};
    for (int round = 0; round < 400; ++round) {
        std::vector<std::int32_t> times(random() % 8);
        const std::int32_t spread = round % 2 ? 5 : 100;  // many ties, or few
        for (auto& t : times) t = 1 + std::int32_t(random() % unsigned(spread));
        ASSERT_EQ(ShortestTime(times), ExhaustiveShortest(times)) << testing::PrintToString(times);
    }
}

TEST(ShortestTime, EqualsTheRecurrenceForLargerRosters) {
    std::mt19937 random{8};
    for (int n : {8, 9, 30, 200, 5000, 100000}) {
        std::vector<std::int32_t> times(static_cast<std::size_t>(n));
        for (auto& t : times) t = 1 + std::int32_t(random() % (n % 2 ? 1000u : 2147483647u));
        ASSERT_EQ(ShortestTime(times), RecurrenceShortest(times)) << n << " persons";
    }
}

// Played out, the shortest plan moves everybody behind the tunnel, at most two at a time with the
// torch, in exactly the shortest time.
TEST(ShortestPlan, EveryPlanIsAValidRunOfTheShortestTime) {
    std::mt19937 random(20270105);
    for (int round = 0; round < 2000; ++round) {
        std::vector<std::int32_t> times(1 + random() % 12);
        for (std::int32_t& t : times) t = std::int32_t(1 + random() % (round % 2 ? 10 : 1000));
        SCOPED_TRACE(testing::PrintToString(times));
        const std::optional<ShortestRun> plan = ShortestPlan(times);
        ASSERT_TRUE(plan);
        EXPECT_EQ(plan->Total, ShortestTime(times));
        std::vector<bool> behind(times.size());
        bool torchBehind = false;
        std::int64_t total = 0;
        for (const PlannedCrossing& crossing : plan->Crossings) {
            ASSERT_EQ(crossing.Forward, !torchBehind);
            ASSERT_GE(crossing.Walkers.size(), 1u);
            ASSERT_LE(crossing.Walkers.size(), 2u);
            std::int32_t pace = 0;
            for (int walker : crossing.Walkers) {
                ASSERT_EQ(behind[std::size_t(walker)], torchBehind) << "walks from the torch's side";
                behind[std::size_t(walker)] = crossing.Forward;
                pace = std::max(pace, times[std::size_t(walker)]);
            }
            torchBehind = crossing.Forward;
            total += pace;
        }
        EXPECT_EQ(std::count(behind.begin(), behind.end(), true), std::ptrdiff_t(times.size()));
        EXPECT_EQ(total, plan->Total);
    }
    EXPECT_FALSE(ShortestPlan(std::vector<std::int32_t>{3, 0}));
    EXPECT_EQ(ShortestPlan(std::vector<std::int32_t>{})->Crossings.size(), 0u);
}

}  // namespace
}  // namespace zur
