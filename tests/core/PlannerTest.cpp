// The planner: its sort, its estimate and the pair it leaves selected.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <sstream>

#include "../reference/Checks.h"
#include "Fixtures.h"

namespace zur {
namespace {

using test::AddRoster;
using test::Names;
using test::SelectedIndexes;
using test::Times;

// A run's persons as the planner sees them: the roster walked newest first, the persons named in
// behind on the far side and the rest before the tunnel, in the start list in walk order.
struct Scene {
    TRoster roster;
    RunPersons persons;
    EntryList start{EntryList::Selection::Multi};

    Scene(std::string_view people, std::string_view behind = "") {
        AddRoster(roster, people);
        std::istringstream in{std::string(behind)};
        std::vector<std::string> far{std::istream_iterator<std::string>(in), {}};
        for (auto p = roster.RosterHead(); p; p = p->Next) {
            persons.push_back(p);
            bool isBehind = std::find(far.begin(), far.end(), p->Name) != far.end();
            if (isBehind) far.erase(std::find(far.begin(), far.end(), p->Name));
            p->Side = isBehind ? sdBehind : sdBefore;
            if (!isBehind) start.Append(PersonCaption(*p), p.get());
        }
    }
};

struct PlanCase {
    const char* name;
    const char* roster;
    const char* behind;
    std::vector<int> sorted;
    std::vector<int> selected;
};

void PrintTo(const PlanCase& c, std::ostream* os) { *os << c.name; }

class Planning : public testing::TestWithParam<PlanCase> {};

TEST_P(Planning, SortsAndSelectsTheBestPair) {
    const PlanCase& c = GetParam();
    Scene scene(c.roster, c.behind);
    PlanForward(scene.start, scene.persons);
    EXPECT_EQ(Times(scene.start), c.sorted);
    EXPECT_EQ(SelectedIndexes(scene.start), c.selected);
    for (const auto& p : scene.persons) EXPECT_NE(p->Side, sdGroup) << "planning moves nobody";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Planning,
    testing::Values(PlanCase{"FirstOfFour", "1 2 5 10", "", {1, 2, 5, 10}, {0, 1}},
                    PlanCase{"FirstOfFourEnteredBackwards", "10 5 2 1", "", {1, 2, 5, 10}, {0, 1}},
                    PlanCase{"SecondOfFour", "1 2 5 10", "2", {1, 5, 10}, {1, 2}},
                    PlanCase{"ThirdOfFour", "1 2 5 10", "5 10", {1, 2}, {0, 1}},
                    PlanCase{"Three", "7 3 1", "", {1, 3, 7}, {0, 1}},
                    PlanCase{"TwoTakeTheOnlyCandidate", "9 4", "", {4, 9}, {0, 1}},
                    PlanCase{"EqualEstimatesKeepTheFirstWindow", "1 1 1", "", {1, 1, 1}, {0, 1}},
                    PlanCase{"ZeroEstimatesTakeTheLastWindow", "0 0 0", "", {0, 0, 0}, {1, 2}},
                    PlanCase{"ABestOfZeroIsReplaced", "2 -1 0", "", {-1, 0, 2}, {1, 2}},
                    PlanCase{"NegativePair", "-2 -3", "", {-3, -2}, {0, 1}},
                    PlanCase{"SinglePersonCrossesAlone", "7", "", {7}, {0}},
                    PlanCase{"SinglePersonBeforeOthersBehind", "1 2 5", "1 2", {5}, {0}},
                    PlanCase{"Nobody", "", "", {}, {}}),
    test::CaseName());

struct RatingsCase {
    const char* name;
    const char* roster;
    const char* behind;
    std::vector<PairRating> shown;
    int chosen;
    int leftOut;
};

void PrintTo(const RatingsCase& c, std::ostream* os) { *os << c.name; }

class Ratings : public testing::TestWithParam<RatingsCase> {};

TEST_P(Ratings, ShowWhatThePlanningRatedAndChose) {
    const RatingsCase& c = GetParam();
    Scene scene(c.roster, c.behind);
    const PlanRatings ratings = PlanForward(scene.start, scene.persons);
    EXPECT_EQ(ratings.Shown, c.shown);
    EXPECT_EQ(ratings.Chosen, c.chosen);
    EXPECT_EQ(ratings.LeftOut, c.leftOut);
    if (c.chosen >= 0) {
        const int first = ratings.Shown[std::size_t(c.chosen)].First;
        EXPECT_EQ(SelectedIndexes(scene.start), (std::vector<int>{first, first + 1}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Ratings,
    testing::Values(
        RatingsCase{"EveryPairOfFour", "1 2 5 10", "", {{0, 19}, {1, 20}, {2, 23}}, 0, 0},
        RatingsCase{"ALaterPairLower", "1 2 5 10", "2", {{0, 17}, {1, 15}}, 1, 0},
        RatingsCase{"ZerosTheLast", "0 0 0", "", {{0, 0}, {1, 0}}, 1, 0},
        RatingsCase{"AZeroReplaced", "2 -1 0", "", {{0, 0}, {1, 1}}, 1, 0},
        RatingsCase{"NoPairForOne", "7", "", {}, -1, 0},
        // The gap of -3 and -1 equals the sum, 2: that pair is rated 0, and the one behind it replaces it.
        RatingsCase{"AZeroBetweenTimesBelowZero", "-3 -3 -1 9", "", {{0, 2}, {1, 0}, {2, 1}}, 2, 0},
        // More than five pairs: the chosen one and the two best others.
        RatingsCase{"RisingTheFirstThree", "1 2 3 4 5 6 7 8", "", {{0, 37}, {1, 38}, {2, 39}}, 0, 4},
        RatingsCase{"FallingTheLastThree", "0 1 2 3 4 5 6 7 8", "0", {{4, 31}, {5, 30}, {6, 29}}, 2, 4},
        RatingsCase{"EqualTheEarliest", "3 3 3 3 3 3 3", "", {{0, 24}, {1, 24}, {2, 24}}, 0, 3},
        // Pairs 0, 2 and 3 are rated 0: the first pair behind the last of them, rated 1, is chosen
        // although the two shown beside it are lower.
        RatingsCase{"ChosenBehindTheLastZero", "0 4 1 -3 3 -2 -1 1 -2", "", {{0, 0}, {2, 0}, {4, 1}}, 2, 5}),
    test::CaseName());

// Whole runs at the planner's level, the lists kept from step to step as the run keeps them: at
// every planning step the ratings and the choice equal the plain planner's.
struct WholeRunCase {
    const char* name;
    std::vector<std::int32_t> times;
};

void PrintTo(const WholeRunCase& c, std::ostream* os) { *os << c.name; }

class RatingsOfEveryStep : public testing::TestWithParam<WholeRunCase> {};

TEST_P(RatingsOfEveryStep, EqualThePlainPlanners) {
    EXPECT_EQ(reference::CheckPlanningOf(GetParam().times, [] { return 0u; }), "");
}

INSTANTIATE_TEST_SUITE_P(
    Rosters, RatingsOfEveryStep,
    testing::Values(WholeRunCase{"ThePuzzle", {1, 2, 5, 10}},
                    WholeRunCase{"Ties", {3, 3, 3, 3, 3, 3, 3, 3, 3}},
                    WholeRunCase{"ManyPairs", {12, 1, 9, 4, 4, 30, 2, 18, 7, 7, 25, 3, 16, 11}},
                    WholeRunCase{"Zeros", {0, 0, 0, 0, 0, 0, 0}},
                    WholeRunCase{"ZerosAndOnes", {0, 1, 0, 1, 0, 1, 0, 1, 0}},
                    WholeRunCase{"BelowZero", {-5, -3, -3, -1, -4, -2, -5, -1}},
                    WholeRunCase{"FromMinusFiveToFive", {-5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5}},
                    WholeRunCase{"FromMinusFiveToFiveShuffledTwice",
                                 {3, -5, 0, 5, -1, -2, 4, 1, -4, 2, -3, 0, 5, -5, 2, 1, -1, 3, -3, -2, 4, -4}},
                    WholeRunCase{"WideGapsBelowZero", {-100, -90, -50, -49, -10, -1, 0, 3, -60, -61}},
                    WholeRunCase{"ExtremeTimes", {2147483647, -2147483647 - 1, 0, 1, -1, 2147483647, -2147483647 - 1, 5}},
                    WholeRunCase{"Mixed", {7, -2, 0, 0, 5, -2, 3, 9, 0, -7, 1, 1, 0, -3}}),
    test::CaseName());

struct EstimateCase {
    const char* roster;
    const char* behind;
    std::vector<std::string> candidate;
    std::int64_t estimate;
};

TEST(PairEstimate, RatesCrossingReturnAndTheRest) {
    for (const EstimateCase& c : {
             EstimateCase{"1 2 5 10", "", {"1", "2"}, 19},
             EstimateCase{"1 2 5 10", "", {"2", "5"}, 20},
             EstimateCase{"1 2 5 10", "", {"5", "10"}, 23},
             EstimateCase{"1 2 5 10", "2", {"1", "5"}, 17},
             EstimateCase{"1 2 5 10", "2", {"5", "10"}, 15},
             EstimateCase{"1 2 5 10", "5 10", {"1", "2"}, 4},
             EstimateCase{"7 3 1", "", {"1", "3"}, 12},
             EstimateCase{"7 3 1", "", {"3", "7"}, 14},
             EstimateCase{"-1 0 2", "", {"-1", "0"}, 0},
             EstimateCase{"-1 0 2", "", {"0", "2"}, 1},
             EstimateCase{"-3 -2", "", {"-3", "-2"}, -6},
             // Sums beyond 32 bits stay true.
             EstimateCase{"A:2147483647 B:2147483647 C:2147483647", "", {"A", "B"}, 4 * 2147483647LL},
         }) {
        Scene scene(c.roster, c.behind);
        std::int64_t before = 0, fastestBehind = std::numeric_limits<std::int64_t>::max();
        std::vector<std::int32_t> pair;
        for (const auto& p : scene.persons) {
            if (p->Side == sdBefore) before += p->Time;
            if (p->Side == sdBehind) fastestBehind = std::min<std::int64_t>(fastestBehind, p->Time);
            if (std::find(c.candidate.begin(), c.candidate.end(), p->Name) != c.candidate.end()) pair.push_back(p->Time);
        }
        std::sort(pair.begin(), pair.end());
        EXPECT_EQ(PairEstimate(before, fastestBehind, pair[0], pair[1]), c.estimate) << c.roster << " behind: " << c.behind;
    }
}

TEST(SortByTime, SelectionSortOrderAndNoSelectionLeft) {
    Scene scene("R:1 Q:5 P:5");  // walk order, hence the list: P, Q, R
    for (int i = 0; i < scene.start.Count(); ++i) scene.start.SetSelected(i, true);
    scene.start.SortByTime();
    EXPECT_EQ(Names(scene.start), (std::vector<std::string>{"R", "Q", "P"}));
    EXPECT_EQ(SelectedIndexes(scene.start), std::vector<int>{});
}

TEST(SortByTime, EmptyAndSingleLists) {
    Scene empty("");
    empty.start.SortByTime();
    EXPECT_EQ(empty.start.Count(), 0);
    Scene one("A:4");
    one.start.SetSelected(0, true);
    one.start.SortByTime();
    EXPECT_EQ(Names(one.start), std::vector<std::string>{"A"});
    EXPECT_FALSE(one.start.IsSelected(0));
}

}  // namespace
}  // namespace zur
