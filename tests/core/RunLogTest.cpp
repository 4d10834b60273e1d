// The run's log beyond its crossings: each planning's ratings against the plain reference, and
// the closing line with the shortest possible time.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "../reference/ReferenceRun.h"
#include "Fixtures.h"

namespace zur {
namespace {

using test::AddRoster;
using test::RecordingWindow;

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
