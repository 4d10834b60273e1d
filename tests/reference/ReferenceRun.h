// The run written the plain way, straight from the rules: lists as vectors of person numbers with
// flags, every walk over all persons, the selection sort by exchanges. It shares no code with the
// program's run and serves the tests and the fuzz targets as the oracle to compare it with.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace zur::reference {

enum : std::uint8_t { Before = 1, Behind = 2, Group = 3 };

struct Person {
    std::int32_t time;
    std::string name;
    std::uint8_t side = 0, trial = 0, mark = 0;
};

struct Entry {
    int person;  // index into Run::persons
    bool selected = false;
};

inline std::string Decimal(std::int64_t v) { return std::to_string(v); }

struct Run {
    std::vector<Person> persons;  // in the roster's walk order, newest first
    std::vector<Entry> start, far, group;
    // Of the last planning step: every window's estimate in the sorted list's order, and the
    // window taken (-1 when none was rated).
    std::vector<std::int64_t> estimates;
    int taken = -1;
    int phase = 0;
    std::int64_t ticks = 0, total = 0;
    bool fast = false;
    // What the window shows.
    bool raised = false;
    std::string timeText, statusText, labelTime = "0 min.";
    int groupLeft = 8;
    std::vector<std::string> completions;
    bool timerOn = false;

    static std::string Caption(const Person& p) { return p.name + " (" + Decimal(p.time) + " minut)"; }

    void Start(std::vector<Person> roster, bool isFast) {
        persons = std::move(roster);
        start.clear(), far.clear(), group.clear();
        for (int i = 0; i < int(persons.size()); ++i) {
            persons[std::size_t(i)].side = Before;
            persons[std::size_t(i)].trial = Before;
            start.push_back({i});
        }
        fast = isFast;
        timerOn = true;
        phase = 1, ticks = 0, total = 0;
    }

    // The selection sort: at each place the first of the smallest remaining times, by exchange,
    // which leaves both places unselected.
    void Sort(std::vector<Entry>& list) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            std::size_t best = i;
            for (std::size_t j = i; j < list.size(); ++j)
                if (persons[std::size_t(list[j].person)].time < persons[std::size_t(list[best].person)].time) best = j;
            std::swap(list[i].person, list[best].person);
            list[i].selected = list[best].selected = false;
        }
    }

    std::int64_t Estimate() {
        std::int64_t a = 0;
        for (Person& p : persons)
            if (p.trial == Group) {
                a = std::max<std::int64_t>(a, p.time);
                p.trial = Behind;
            }
        Person* returner = nullptr;
        for (Person& p : persons)
            if (p.trial == Behind && (!returner || p.time < returner->time)) returner = &p;
        std::int64_t b = 0;
        if (returner) b = returner->time, returner->trial = Before;
        std::int64_t s = 0;
        for (const Person& p : persons)
            if (p.trial == Before) s += p.time;
        return a + b + s;
    }

    void Plan() {
        Sort(start);
        if (start.size() == 1) {  // a single person crosses alone
            start[0].selected = true;
            return;
        }
        std::int64_t best = 0;
        estimates.clear();
        taken = -1;
        for (std::size_t w = 0; start.size() > 1 + w; ++w) {
            for (Person& p : persons) p.trial = p.side;
            for (const Entry& e : start) persons[std::size_t(e.person)].mark = persons[std::size_t(e.person)].side;
            for (std::size_t k = 0; k < 2; ++k) {
                Person& member = persons[std::size_t(start[w + k].person)];
                member.trial = Group;
                member.mark = Group;
            }
            const std::int64_t d = Estimate();
            estimates.push_back(d);
            if (d < best || best == 0) {
                for (Entry& e : start) e.selected = persons[std::size_t(e.person)].mark == Group;
                best = d;
                taken = int(w);
            }
        }
    }

    static void MoveAll(std::vector<Entry>& from, std::vector<Entry>& to) {
        for (const Entry& e : from) to.push_back({e.person});
        from.clear();
    }

    void Settle(std::uint8_t side) {
        for (Person& p : persons)
            if (p.side == Group) p.side = side;
    }

    std::int32_t GroupTime() const {
        std::int32_t t = 0;
        for (const Person& p : persons)
            if (p.side == Group && p.time > t) t = p.time;
        return t;
    }

    void Step() {
        switch (phase) {
        case 1: Plan(); break;
        case 2:
            for (std::size_t i = 0; i < start.size();) {
                if (!start[i].selected) {
                    ++i;
                    continue;
                }
                group.push_back({start[i].person});
                persons[std::size_t(start[i].person)].side = Group;
                start.erase(start.begin() + std::ptrdiff_t(i));
            }
            break;
        case 3:
        case 7: total += GroupTime(); break;
        case 4:
            MoveAll(group, far);
            Settle(Behind);
            if (start.empty()) phase = 9;
            break;
        case 5:
            Sort(far);
            if (!far.empty()) far[0].selected = true;
            break;
        case 6:
            if (!far.empty()) {
                group.push_back({far[0].person});
                persons[std::size_t(far[0].person)].side = Group;
                far.erase(far.begin());
            }
            break;
        case 8:
            MoveAll(group, start);
            Settle(Before);
            break;
        case 9:
            timerOn = false;
            completions.push_back("Úkol splněn v čase " + Decimal(total) + " minut.");
            break;
        }
    }

    void Tick() {
        static const char* texts[] = {"Připraven k řešení.", "Příprava na cestu do tunelu",
                                      "Vytváření skupiny pro průchod tunelem", "Průchod tunelem...",
                                      "Skupina za tunelem", "Příprava na cestu do tunelu",
                                      "Vytváření skupiny pro průchod tunelem", "Průchod tunelem...",
                                      "Skupina před tunelem", "Úkol dokončen."};
        ++ticks;
        if (phase != 0 && (ticks > 50 || fast)) {
            raised = !raised;
            Step();
            if (phase != 9) phase = phase >= 8 ? 1 : phase + 1;
            timeText = "čas: " + Decimal(total);
            labelTime = Decimal(total) + " min.";
            statusText = texts[phase];
            ticks = 0;
        }
        if (phase == 3) groupLeft = int(std::int64_t{408} * ticks / 50);
        if (phase == 7) groupLeft = int(std::int64_t{408} * (50 - ticks) / 50);
    }

    // The user's selection in one of the lists, as a list on screen hands it over.
    static void Select(std::vector<Entry>& list, const std::vector<bool>& flags) {
        for (std::size_t i = 0; i < list.size(); ++i) list[i].selected = flags[i];
    }
};

// What a planning step shows of its ratings: every window when there are at most five, else the
// window taken and the two others of the lowest estimates (the earlier first among equal ones),
// all in the list's order, and how many windows are left out.
struct ShownRating {
    int first;
    std::int64_t estimate;
};
struct ShownRatings {
    std::vector<ShownRating> shown;
    int chosen = -1;  // the place of the window taken in shown
    int leftOut = 0;
};

inline ShownRatings Shown(const std::vector<std::int64_t>& estimates, int taken) {
    std::vector<int> windows;
    if (estimates.size() <= 5) {
        for (int w = 0; w < int(estimates.size()); ++w) windows.push_back(w);
    } else {
        std::vector<int> others;
        for (int w = 0; w < int(estimates.size()); ++w)
            if (w != taken) others.push_back(w);
        std::stable_sort(others.begin(), others.end(),
                         [&](int a, int b) { return estimates[std::size_t(a)] < estimates[std::size_t(b)]; });
        windows = {taken, others[0], others[1]};
        std::sort(windows.begin(), windows.end());
    }
    ShownRatings ratings;
    for (int w : windows) {
        if (w == taken) ratings.chosen = int(ratings.shown.size());
        ratings.shown.push_back({w, estimates[std::size_t(w)]});
    }
    ratings.leftOut = int(estimates.size() - windows.size());
    return ratings;
}

}  // namespace zur::reference
