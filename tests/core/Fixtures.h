// Compact rosters for tests, readers of entry lists, a run fixture, and the names of
// parameterised cases.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "../Testing.h"
#include "core/Run.h"
#include "core/TaskEntry.h"

namespace zur::test {

// Names each case of a parameterised suite after its parameter's name field, so that the list of
// tests reads as a list of behaviours.
struct CaseName {
    template <typename Param>
    std::string operator()(const testing::TestParamInfo<Param>& info) const {
        return info.param.name;
    }
};

// The names of the roster, newest first, as the roster links them.
inline std::vector<std::string> RosterNames(const TRoster& roster) {
    std::vector<std::string> names;
    for (const TOsoba* p = roster.RosterHead().get(); p; p = p->Next.get()) names.push_back(p->Name);
    return names;
}

// Adds persons in the order written: "1 2 5 10" (each named by its time) or "A:10 B:5".
inline std::vector<TOsoba*> AddRoster(TRoster& roster, std::string_view people) {
    std::vector<TOsoba*> added;
    std::istringstream in{std::string(people)};
    for (std::string token; in >> token;) {
        auto colon = token.find(':');
        std::string name = colon == std::string::npos ? token : token.substr(0, colon);
        std::string time = colon == std::string::npos ? token : token.substr(colon + 1);
        added.push_back(&roster.AddPerson(name, std::stoi(time)));
    }
    return added;
}

inline std::vector<int> Times(const EntryList& list) {
    std::vector<int> times;
    for (int i = 0; i < list.Count(); ++i) times.push_back(list.PersonAt(i)->Time);
    return times;
}

inline std::vector<std::string> Names(const EntryList& list) {
    std::vector<std::string> names;
    for (int i = 0; i < list.Count(); ++i) names.push_back(list.PersonAt(i)->Name);
    return names;
}

inline std::vector<int> SelectedIndexes(const EntryList& list) {
    std::vector<int> selected;
    for (int i = 0; i < list.Count(); ++i)
        if (list.IsSelected(i)) selected.push_back(i);
    return selected;
}

// A run of its own window and roster, started from a roster written as for AddRoster.
struct RunFixture : testing::Test {
    TRoster roster;
    RecordingWindow window;
    TRun run{window};

    void Start(std::string_view people, bool fast) {
        AddRoster(roster, people);
        run.StartRun(roster.RosterHead(), fast);
    }
};

// Ticks while the timer is on, at most limit ticks; returns the ticks given.
inline long TickWhileTimerOn(TRun& run, const RecordingWindow& window, long limit = 10'000'000) {
    long ticks = 0;
    while (window.timerEnabled && ticks < limit) {
        run.MoveWithGroup();
        ++ticks;
    }
    return ticks;
}

// Ticks until the indicator has flipped count more times: count steps of the run.
inline void Steps(TRun& run, const RecordingWindow& window, int count) {
    const int target = window.steps + count;
    for (long tick = 0; window.steps < target && tick < 1'000'000; ++tick) run.MoveWithGroup();
}

}  // namespace zur::test
