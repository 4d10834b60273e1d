// The run's log beyond its crossings: each planning's ratings against the plain reference, and the
// shortest possible time against an exhaustive search of every way across.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <queue>
#include <random>
#include <set>

#include "../reference/ReferenceRun.h"
#include "Fixtures.h"

namespace zur {
namespace {

using test::AddRoster;
using test::RecordingWindow;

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

// The run's crossings follow its log through steps forward, back and Dokončit: each tells of its
// line, starts where the one before it ended, and all of them add up to the total.
TEST(Crossings, FollowTheLogThroughStepsBackAndFinish) {
    TRoster roster;
    AddRoster(roster, "1 2 5 10 20");
    TRun run;
    run.StartRun(roster.RosterHead(), false);
    run.Pause();
    const auto check = [&] {
        std::int64_t minute = 0;
        std::set<std::uint64_t> serials;
        const std::vector<std::string> log = run.Log();
        for (const TCrossing& crossing : run.Crossings()) {
            ASSERT_LT(crossing.LogLine, int(log.size()));
            std::string told = (crossing.Forward ? "Tam: " : "Zpět: ");
            for (std::size_t i = 0; i < crossing.Walkers.size(); ++i) told += (i ? ", " : "") + crossing.Walkers[i]->Name;
            EXPECT_EQ(log[std::size_t(crossing.LogLine)], told + " (" + std::to_string(crossing.Minutes) + " min), celkem " +
                                                            std::to_string(crossing.Start + crossing.Minutes));
            EXPECT_EQ(crossing.Start, minute);
            minute += crossing.Minutes;
            EXPECT_TRUE(serials.insert(crossing.Serial).second);
        }
        EXPECT_EQ(minute, run.TotalTime());
    };
    for (const int back : {0, 1, 3, 0, 2}) {
        for (int step = 0; step < 6; ++step) run.StepForward();
        for (int step = 0; step < back; ++step) run.StepBack();
        check();
    }
    run.Finish();
    EXPECT_TRUE(run.Completed());
    EXPECT_EQ(run.Crossings().size(), 7u);
    check();
}

// The ratings line that the plain planner's last planning gives, with the names of its sorted list.
std::string PlainRatingsLine(const reference::Run& plain) {
    const reference::ShownRatings shown = reference::Shown(plain.estimates, plain.taken);
    auto name = [&](int place) { return plain.persons[std::size_t(plain.start[std::size_t(place)].person)].name; };
    std::string line = "Odhady: ";
    for (std::size_t k = 0; k < shown.shown.size(); ++k) {
        const int w = shown.shown[k].first;
        line += (k ? ", " : "") + name(w) + " a " + name(w + 1) + " " + std::to_string(shown.shown[k].estimate) +
                (int(k) == shown.chosen ? " (vybráno)" : "");
    }
    if (shown.leftOut >= 5) line += ", a dalších " + std::to_string(shown.leftOut) + " párů";
    else if (shown.leftOut > 0) line += ", a další " + std::to_string(shown.leftOut) + " páry";
    return line;
}

struct Roster {
    const char* name;
    std::vector<std::int32_t> times;  // in the order entered
};

void PrintTo(const Roster& r, std::ostream* os) { *os << r.name; }

std::vector<std::int32_t> Random(unsigned seed, int n, std::int32_t low, std::int32_t high) {
    std::mt19937 random{seed};
    std::vector<std::int32_t> times(static_cast<std::size_t>(n));
    const std::uint64_t span = std::uint64_t(std::int64_t{high} - low) + 1;
    for (auto& t : times) t = std::int32_t(low + std::int64_t(random() % span));
    return times;
}

class RatingsLines : public testing::TestWithParam<Roster> {};

// Every planning of a run, played beside the plain one, writes the plain planner's ratings, with
// the names of the pairs in the sorted list, before its crossing; a planning that rates no pair
// writes nothing.
TEST_P(RatingsLines, AreThePlainPlannersRatings) {
    TRoster roster;
    std::vector<reference::Person> people;
    for (std::size_t i = 0; i < GetParam().times.size(); ++i) {
        const std::string name = "P" + std::to_string(i);
        roster.AddPerson(name, GetParam().times[i]);
        people.insert(people.begin(), {GetParam().times[i], name});
    }
    RecordingWindow window;
    TRun run(window);
    reference::Run plain;
    run.StartRun(roster.RosterHead(), true);
    plain.Start(people, true);
    std::vector<std::string> expected;
    while (window.timerEnabled) {
        const bool planning = run.Phase() == phPlanForward;
        const std::size_t lines = run.Log().size();
        run.MoveWithGroup();
        plain.Tick();
        if (!planning) continue;
        ASSERT_EQ(run.Log().size(), lines + (plain.estimates.empty() ? 0 : 1));
        if (!plain.estimates.empty()) {
            expected.push_back(PlainRatingsLine(plain));
            ASSERT_EQ(run.Log().back(), expected.back());
        }
        plain.estimates.clear();
    }
    std::vector<std::string> ratings;
    for (const std::string& line : run.Log())
        if (line.starts_with("Odhady: ")) ratings.push_back(line);
    EXPECT_EQ(ratings, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rosters, RatingsLines,
    testing::Values(Roster{"OneTwoFiveTen", {1, 2, 5, 10}}, Roster{"SevenThreeOne", {7, 3, 1}},
                    Roster{"Ties", {1, 1, 1}}, Roster{"Zeros", {0, 0, 0}}, Roster{"NegativeZeroTwo", {-1, 0, 2}},
                    Roster{"TwoNegatives", {-3, -2}}, Roster{"Single", {7}}, Roster{"Nobody", {}},
                    Roster{"SixPairsLeaveThreeOut", {1, 2, 3, 4, 5, 6, 7}},
                    Roster{"ElevenPairsLeaveEightOut", {12, 1, 11, 2, 10, 3, 9, 4, 8, 5, 7, 6}},
                    Roster{"MinusFiveToFive", Random(1, 40, -5, 5)}, Roster{"ManyTies", Random(2, 60, 1, 4)},
                    Roster{"Wide", Random(3, 30, -2147483647, 2147483647)}),
    test::CaseName());

struct ClosingLine {
    const char* name;
    const char* roster;
    std::vector<bool> chosen;         // the user's selection in the start list after the first planning
    std::optional<std::string> line;  // the log's line after its completion line
};

void PrintTo(const ClosingLine& c, std::ostream* os) { *os << c.name; }

class ClosingLines : public test::RunFixture, public testing::WithParamInterface<ClosingLine> {};

TEST_P(ClosingLines, FollowTheCompletionLine) {
    const ClosingLine& c = GetParam();
    Start(c.roster, true);
    run.MoveWithGroup();  // the first planning
    if (!c.chosen.empty()) run.StartList().ApplySelection(c.chosen);
    test::TickWhileTimerOn(run, window);
    const std::vector<std::string> log = run.Log();
    ASSERT_GE(log.size(), c.line ? 2u : 1u);
    if (c.line) {
        EXPECT_EQ(log.back(), *c.line);
        EXPECT_EQ(log[log.size() - 2], CompletionText(run.TotalTime()));
    } else {
        EXPECT_EQ(log.back(), CompletionText(run.TotalTime())) << "no line about the shortest time";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ClosingLines,
    testing::Values(
        ClosingLine{"ThePlannersWay", "1 2 5 10", {}, "Nejkratší možný čas: 17 min."},
        ClosingLine{"TheUserSendsOneAndTen", "1 2 5 10", {true, false, false, true},
                    "Nejkratší možný čas: 17 min., tento průběh trval o 2 min. déle."},
        // Four in one group break the rule of two, which the shortest time keeps: no difference is claimed.
        ClosingLine{"TheUserSendsAllFour", "1 2 5 10", {true, true, true, true}, "Nejkratší možný čas: 17 min."},
        ClosingLine{"Single", "7", {}, "Nejkratší možný čas: 7 min."},
        ClosingLine{"Nobody", "", {}, "Nejkratší možný čas: 0 min."},
        ClosingLine{"AZero", "0 5", {}, std::nullopt}, ClosingLine{"ANegative", "4 -1 3", {}, std::nullopt}),
    test::CaseName());

// Runs of random rosters, half of them with the user choosing who crosses now and then: the closing
// line tells the difference exactly when the run took longer than the shortest possible time; a
// run that takes the planner's pairs and no group of more than two is never shorter, and the
// planner's own way is the shortest.
TEST(ClosingLine, TellsTheDifferenceExactlyWhenTheRunTookLonger) {
    std::mt19937 random{30};
    int longer = 0;
    for (int round = 0; round < 400; ++round) {
        TRoster roster;
        std::vector<std::int32_t> times(2 + random() % 8);
        for (std::size_t i = 0; i < times.size(); ++i) {
            times[i] = 1 + std::int32_t(random() % 12);
            roster.AddPerson(std::to_string(i), times[i]);
        }
        RecordingWindow window;
        TRun run(window);
        run.StartRun(roster.RosterHead(), true);
        const bool user = round % 2;
        bool atMostTwo = true;
        for (long tick = 0; window.timerEnabled && tick < 100000; ++tick) {
            run.MoveWithGroup();
            if (user && run.Phase() == phBoardForward && random() % 3 == 0) {
                const std::vector<bool> flags = test::UserSelection(run.StartList(), random);
                run.StartList().ApplySelection(flags);
                atMostTwo = atMostTwo && std::count(flags.begin(), flags.end(), true) <= 2;
            }
        }
        ASSERT_FALSE(window.timerEnabled) << "round " << round << ": the run does not end";
        const std::int64_t shortest = *ShortestTime(times), total = run.TotalTime();
        const std::string line = "Nejkratší možný čas: " + std::to_string(shortest) + " min.";
        SCOPED_TRACE("round " + std::to_string(round) + ", total " + std::to_string(total));
        if (total > shortest) {
            ++longer;
            EXPECT_EQ(run.Log().back(), line + ", tento průběh trval o " + std::to_string(total - shortest) + " min. déle.");
        } else {
            EXPECT_EQ(run.Log().back(), line);
        }
        if (atMostTwo) {
            EXPECT_GE(total, shortest);
        }
        if (!user) {
            EXPECT_EQ(total, shortest);
        }
    }
    EXPECT_GT(longer, 20) << "the user's choices made some runs longer";
}

}  // namespace
}  // namespace zur
