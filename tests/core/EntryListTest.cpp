// The entry list's order and selection contract, and the notifications a view follows it by.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

#include "../reference/Checks.h"
#include "Fixtures.h"
#include "core/EntryList.h"

namespace zur {
namespace {

using Selection = EntryList::Selection;

// A list written as captions, each followed by "*" when selected: "a* b c*".
void Fill(EntryList& list, std::string_view state) {
    std::istringstream in{std::string(state)};
    for (std::string word; in >> word;) {
        bool selected = word.back() == '*';
        if (selected) word.pop_back();
        list.Append(word, nullptr);
        if (selected) list.SetSelected(list.Count() - 1, true);
    }
}

std::string State(const EntryList& list) {
    std::string state;
    for (int i = 0; i < list.Count(); ++i) {
        if (i) state += ' ';
        state += list.CaptionAt(i);
        if (list.IsSelected(i)) state += '*';
    }
    return state;
}

struct ContractCase {
    const char* name;
    Selection selection;
    const char* before;
    std::function<void(EntryList&)> operation;
    const char* after;
    int current;  // expected CurrentIndex
};

void PrintTo(const ContractCase& c, std::ostream* os) { *os << c.name; }

class EntryListContract : public testing::TestWithParam<ContractCase> {};

TEST_P(EntryListContract, LeavesOrderAndFlags) {
    const ContractCase& c = GetParam();
    EntryList list(c.selection);
    Fill(list, c.before);
    c.operation(list);
    EXPECT_EQ(State(list), c.after);
    EXPECT_EQ(list.CurrentIndex(), c.current);
}

const auto Multi = Selection::Multi;
const auto Single = Selection::Single;

INSTANTIATE_TEST_SUITE_P(
    Operations, EntryListContract,
    testing::Values(
        ContractCase{"AppendStartsUnselected", Multi, "a* b*", [](EntryList& l) { l.Append("c", nullptr); }, "a* b* c", -1},
        ContractCase{"AppendKeepsCurrent", Single, "a b*", [](EntryList& l) { l.Append("c", nullptr); }, "a b* c", 1},
        ContractCase{"DeleteKeepsOtherFlags", Multi, "a* b* c*", [](EntryList& l) { l.DeleteAt(0); }, "b* c*", -1},
        ContractCase{"DeleteMovesUnselectedUp", Multi, "a b* c", [](EntryList& l) { l.DeleteAt(0); }, "b* c", -1},
        ContractCase{"DeleteCurrentLeavesNone", Single, "a b* c", [](EntryList& l) { l.DeleteAt(1); }, "a c", -1},
        ContractCase{"DeleteBeforeCurrentKeepsIt", Single, "a b c*", [](EntryList& l) { l.DeleteAt(0); }, "b c*", 1},
        ContractCase{"DeleteAfterCurrentKeepsIt", Single, "a* b c", [](EntryList& l) { l.DeleteAt(2); }, "a* b", 0},
        ContractCase{"ExchangeUnselectsBoth", Multi, "a* b* c*", [](EntryList& l) { l.Exchange(0, 2); }, "c b* a", -1},
        ContractCase{"ExchangeWithItselfUnselects", Multi, "a* b*", [](EntryList& l) { l.Exchange(1, 1); }, "a* b", -1},
        ContractCase{"ExchangeOfCurrentLeavesNone", Single, "a b* c", [](EntryList& l) { l.Exchange(1, 2); }, "a c b", -1},
        ContractCase{"SetSelectedAloneInMulti", Multi, "a* b c", [](EntryList& l) { l.SetSelected(2, true); }, "a* b c*", -1},
        ContractCase{"ClearSelectedInMulti", Multi, "a* b* c", [](EntryList& l) { l.SetSelected(0, false); }, "a b* c", -1},
        ContractCase{"SelectingMovesCurrent", Single, "a* b c", [](EntryList& l) { l.SetSelected(2, true); }, "a b c*", 2},
        ContractCase{"UnselectingCurrentLeavesNone", Single, "a b* c", [](EntryList& l) { l.SetSelected(1, false); }, "a b c", -1},
        ContractCase{"UnselectingOtherKeepsCurrent", Single, "a b* c", [](EntryList& l) { l.SetSelected(0, false); }, "a b* c", 1},
        ContractCase{"ClearEmpties", Single, "a b* c", [](EntryList& l) { l.Clear(); }, "", -1}),
    test::CaseName());

TEST(EntryList, KeepsCaptionAndPersonTogether) {
    TOsoba x, y;
    EntryList list(Multi);
    list.Append("x", &x);
    list.Append("y", &y);
    list.Exchange(0, 1);
    EXPECT_EQ(list.CaptionAt(0), "y");
    EXPECT_EQ(list.PersonAt(0), &y);
    EXPECT_EQ(list.PersonAt(1), &x);
}

// Records the notifications, to check that a view hears of exactly what changed.
struct Log : EntryListView {
    std::vector<std::string> events;
    void EntryAppended(int i) override { events.push_back("append " + std::to_string(i)); }
    void EntryDeleted(int i) override { events.push_back("delete " + std::to_string(i)); }
    void EntriesExchanged(int i, int j) override {
        events.push_back("exchange " + std::to_string(i) + " " + std::to_string(j));
    }
    void EntriesCleared() override { events.push_back("clear"); }
    void EntriesChanged(int first, int last) override {
        events.push_back("changed " + std::to_string(first) + "-" + std::to_string(last));
    }
    void SelectionsChanged(int first, int last) override {
        events.push_back("flags " + std::to_string(first) + "-" + std::to_string(last));
    }
    void SelectionChanged(int i) override { events.push_back("select " + std::to_string(i)); }
    // Attaches to the list, which already holds entries, and forgets what that told it.
    void Follow(EntryList& list) {
        list.SetView(this);
        events.clear();
    }
};

// A view that comes late hears of every entry the list holds and of each flag that is set.
TEST(EntryList, ANewViewHearsWhatTheListHolds) {
    for (const Selection selection : {Multi, Single}) {
        EntryList list(selection);
        Log log;
        list.SetView(&log);
        EXPECT_TRUE(log.events.empty()) << "an empty list has nothing to tell";
        Fill(list, selection == Multi ? "a b* c d*" : "a b c* d");
        list.SetView(nullptr);
        log.events.clear();
        list.SetView(&log);
        const std::vector<std::string> multi = {"append 0", "append 1", "append 2", "append 3", "select 1", "select 3"};
        const std::vector<std::string> single = {"append 0", "append 1", "append 2", "append 3", "select 2"};
        EXPECT_EQ(log.events, selection == Multi ? multi : single);
    }
}

TEST(EntryList, NotifiesOnlyRealChanges) {
    EntryList list(Multi);
    Log log;
    log.Follow(list);
    list.Append("a", nullptr);
    list.Append("b", nullptr);
    list.SetSelected(0, true);
    list.SetSelected(0, true);  // already selected: no news
    list.Exchange(1, 1);        // neither moves nor changes its flag
    list.Exchange(0, 1);
    list.DeleteAt(1);
    list.Clear();
    list.Clear();  // already empty
    EXPECT_EQ(log.events, (std::vector<std::string>{"append 0", "append 1", "select 0", "exchange 0 1", "select 0",
                                                    "delete 1", "clear"}));
}

struct SnapshotCase {
    const char* name;
    Selection selection;
    const char* before;
    std::vector<bool> flags;
    const char* after;
    std::vector<std::string> events;
    int current = -1;  // a single-select list's current entry afterwards
};

void PrintTo(const SnapshotCase& c, std::ostream* os) { *os << c.name; }

class SelectionSnapshot : public testing::TestWithParam<SnapshotCase> {};

// A list on screen reports only that its selection changed; the list takes all flags at once.
TEST_P(SelectionSnapshot, AppliesAndReportsOnlyRealChanges) {
    const SnapshotCase& c = GetParam();
    EntryList list(c.selection);
    Fill(list, c.before);
    Log log;
    log.Follow(list);
    list.ApplySelection(c.flags);
    EXPECT_EQ(State(list), c.after);
    EXPECT_EQ(log.events, c.events);
    if (c.selection == Single) {
        EXPECT_EQ(list.CurrentIndex(), c.current);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Snapshots, SelectionSnapshot,
    testing::Values(
        SnapshotCase{"Unchanged", Multi, "a* b c*", {true, false, true}, "a* b c*", {}},
        SnapshotCase{"OneAdded", Multi, "a* b c", {true, false, true}, "a* b c*", {"select 2"}},
        SnapshotCase{"RangeReplacesOne", Multi, "a* b c d", {false, true, true, true}, "a b* c* d*",
                     {"select 0", "select 1", "select 2", "select 3"}},
        SnapshotCase{"AllCleared", Multi, "a* b*", {false, false}, "a b", {"select 0", "select 1"}},
        SnapshotCase{"CurrentMoves", Single, "a b* c", {false, false, true}, "a b c*", {"select 1", "select 2"}, 2},
        SnapshotCase{"CurrentMovesUp", Single, "a b* c", {true, false, false}, "a* b c", {"select 1", "select 0"}, 0},
        SnapshotCase{"CurrentStays", Single, "a b* c", {false, true, false}, "a b* c", {}, 1},
        SnapshotCase{"CurrentCleared", Single, "a b* c", {false, false, false}, "a b c", {"select 1"}, -1},
        SnapshotCase{"EmptyList", Multi, "", {}, "", {}}),
    test::CaseName());

TEST(EntryList, ARearrangementIsOneChangeOfWhatMoved) {
    EntryList list(Multi);
    Fill(list, "a b* c d e* f");
    Log log;
    log.Follow(list);
    list.Rearrange(0, {0, 1, 4, 2, 3, 5});  // e moves up before c and d
    EXPECT_EQ(State(list), "a b e c d f");
    EXPECT_EQ(log.events, (std::vector<std::string>{"changed 2-4", "flags 1-4"}));
    list.Rearrange(2, {2, 3, 4, 5});
    EXPECT_EQ(log.events.size(), 2u) << "nothing moved and nothing was selected: no news";
}

TEST(EntryList, SingleSelectionNotifiesBothEntriesWhenCurrentMoves) {
    EntryList list(Single);
    Fill(list, "a b* c");
    Log log;
    log.Follow(list);
    list.SetSelected(2, true);
    EXPECT_EQ(log.events, (std::vector<std::string>{"select 1", "select 2"}));
}

// Newcomers sorted into a sorted list, written as time and caption ("3b"), as the selection sort
// by exchanges places them: what each rule of the sorted runs looks like on a few entries, the
// rows that then hold another entry, and the range of them that a view hears.
struct NewcomerCase {
    const char* name;
    const char* sorted;
    const char* newcomers;
    const char* after;
    const char* changedRows;
};

// The rows whose captions differ between two states of a list.
std::string ChangedRowsOf(const std::string& before, const std::string& after) {
    std::istringstream a{before}, b{after};
    std::string rows, x, y;
    for (int row = 0; a >> x && b >> y; ++row)
        if (x != y) rows += (rows.empty() ? "" : " ") + std::to_string(row);
    return rows;
}

void PrintTo(const NewcomerCase& c, std::ostream* os) { *os << c.name; }

class Newcomers : public testing::TestWithParam<NewcomerCase> {};

TEST_P(Newcomers, AreSortedInAsTheSelectionSortDoes) {
    const NewcomerCase& c = GetParam();
    std::vector<TOsoba> persons(16);
    std::size_t used = 0;
    EntryList list(Multi);
    auto append = [&](std::string_view words) {
        std::istringstream in{std::string(words)};
        for (std::string word; in >> word; ++used) {
            persons[used].Time = std::stoi(word);
            list.Append(word.substr(word.size() - 1), &persons[used]);
        }
    };
    append(c.sorted);
    list.SortByTime();
    append(c.newcomers);
    const std::string before = State(list);
    Log log;
    log.Follow(list);
    list.SortByTime();
    EXPECT_EQ(State(list), c.after);
    EXPECT_EQ(ChangedRowsOf(before, c.after), c.changedRows);
    const std::string rows = c.changedRows;
    const std::string first = rows.substr(0, rows.find(' ')), last = rows.substr(rows.rfind(' ') + 1);
    EXPECT_EQ(log.events, (std::vector<std::string>{"changed " + first + "-" + last}));
}

INSTANTIATE_TEST_SUITE_P(
    SortedRuns, Newcomers,
    testing::Values(
        NewcomerCase{"OneTurnsEachLongerRunAboveIt", "1a 3b 3c 3d 5e 5f", "2x", "a x c d b f e", "1 4 6"},
        NewcomerCase{"OneEndsBehindItsEquals", "1a 2b 2c 4d", "2x", "a b c x d", "3 4"},
        NewcomerCase{"TwoInOrderTurnTheRunsAboveBothByTwo", "1a 5b 5c 5d", "2y 3z", "a y z d b c", "1 2 4 5"},
        NewcomerCase{"TheSmallerSecondSwapsTheTwoThatMove", "1a 5b 5c 5d", "3y 2z", "a z y d c b", "1 2 4 5"},
        NewcomerCase{"ARunOfOneFlipsTheSwap", "1a 4b 5c 5d 5e", "3y 2z", "a z y b e c d", "1 2 3 5 6"},
        NewcomerCase{"ALongerRunClearsIt", "1a 4b 4c 5d 5e 5f", "3y 2z", "a z y c b f d e", "1 2 3 4 6 7"},
        NewcomerCase{"RunsBetweenTheTwoTurnByOne", "1a 3b 3c 7d 7e", "2y 5z", "a y c b z d e", "1 3 4 5 6"},
        NewcomerCase{"TheLargerBeforeTheTurnedEntryOfItsTime", "1a 3b 3c 5d 5e", "5y 2z", "a z c b e y d", "1 3 6"},
        NewcomerCase{"EqualNewcomersKeepTheirOrder", "1a 4b 4c", "2y 2z", "a y z b c", "1 2 3 4"}),
    [](const auto& test) { return std::string(test.param.name); });

// A list on screen that keeps only what the notices tell it, and records each range of changed
// rows that it hears.
struct RangeMirror : reference::Mirror {
    std::vector<std::pair<int, int>> ranges;
    using Mirror::Mirror;
    void EntriesChanged(int first, int last) override {
        ranges.push_back({first, last});
        Mirror::EntriesChanged(first, last);
    }
    std::string Shown() const {
        std::string shown;
        for (std::size_t i = 0; i < captions.size(); ++i) shown += (i ? " " : "") + captions[i] + (flags[i] ? "*" : "");
        return shown;
    }
};

// Sorts with newcomers behind a sorted list, of times written as in a roster ("1 3 3"), with some
// rows selected before the sort.
struct RangeCase {
    const char* name;
    const char* sorted;
    const char* newcomers;
    std::vector<int> selected = {};
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class SortsHeardAsRanges : public testing::TestWithParam<RangeCase> {};

// The view shows the list afterwards, every row that holds another entry lies in a range that it
// heard, and no range reaches before the first of those rows or past the last.
TEST_P(SortsHeardAsRanges, CoverEveryChangedRowAndNoMore) {
    const RangeCase& c = GetParam();
    std::vector<TOsoba> persons(32);
    std::size_t used = 0;
    EntryList list(Multi);
    auto append = [&](std::string_view times) {
        std::istringstream in{std::string(times)};
        for (int time; in >> time; ++used) {
            persons[used].Time = time;
            list.Append(std::to_string(used), &persons[used]);
        }
    };
    append(c.sorted);
    list.SortByTime();
    append(c.newcomers);
    for (int row : c.selected) list.SetSelected(row, true);
    RangeMirror mirror(list);
    list.SetView(&mirror);
    const std::vector<std::string> before = mirror.captions;
    list.SortByTime();
    EXPECT_EQ(mirror.Shown(), State(list));
    std::vector<int> changed;
    for (int row = 0; row < list.Count(); ++row)
        if (before[std::size_t(row)] != list.CaptionAt(row)) changed.push_back(row);
    for (int row : changed)
        EXPECT_TRUE(std::any_of(mirror.ranges.begin(), mirror.ranges.end(),
                                [&](const auto& range) { return range.first <= row && row <= range.second; }))
            << "row " << row << " changed unheard";
    for (const auto& [first, last] : mirror.ranges) {
        ASSERT_FALSE(changed.empty()) << "a range heard where nothing changed";
        EXPECT_GE(first, changed.front());
        EXPECT_LE(last, changed.back());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sorts, SortsHeardAsRanges,
    testing::Values(
        RangeCase{"AllDifferentTheFastestGoesFirst", "1 2 3 4 5 6 7 8 9", "0"},
        RangeCase{"AllDifferentIntoTheMiddle", "10 20 30 40 50 60", "35"},
        RangeCase{"TheSlowestStaysBehind", "1 2 3", "4"},
        RangeCase{"AnEqualOfAllStaysBehind", "2 2 2 2", "2"},
        RangeCase{"RunsAboveChangeAtTheirStartsOnly", "1 3 3 3 5 5 7 7 7", "2"},
        RangeCase{"TwoAcrossRuns", "1 2 2 4 4 4 6 8 8", "5 3"},
        RangeCase{"TwoEqualBelowEverything", "4 4 5 6 6", "1 1"},
        RangeCase{"TwoBehindEverythingStay", "1 2", "3 4"},
        RangeCase{"TheLargerBeforeTheTurnedEntryOfItsTime", "1 3 3 5 5", "5 2"},
        RangeCase{"ManyNewcomersSortTheWholeList", "1 3 5 7", "6 0 4 2"},
        RangeCase{"ManyIntoAnEmptyList", "", "3 1 2"},
        RangeCase{"OneIntoAnEmptyList", "", "7"},
        RangeCase{"SelectedEntriesEndUnselected", "1 2 3 4 5", "0", {1, 3, 5}}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace zur
