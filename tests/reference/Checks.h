// Checks of the program's core against the plain reference written beside it: the time-text rule,
// the entry lists, and whole runs with a user in the way. Each takes arbitrary bytes (as a fuzzer
// hands them over, or a regression file holds them) and returns the first difference it finds,
// or an empty text. The fuzz targets and the ordinary tests share them.
#pragma once

#include "core/Assert.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "../Testing.h"
#include "ReferenceRun.h"
#include "core/EntryList.h"
#include "core/Planner.h"
#include "core/Run.h"
#include "core/TaskAddress.h"
#include "core/TaskEntry.h"

namespace zur::reference {

// Reads the bytes one at a time; past the end it gives zeros.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Empty() const { return at_ >= size_; }
    std::uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }
    std::int32_t NextTime() {
        static const std::int32_t special[] = {0, 1, 2, 5, 10, -1, -7, 2147483647, -2147483647 - 1, 1000000000};
        const std::uint8_t kind = Next();
        if (kind < 128) return kind % 12;  // small times, many of them equal
        if (kind < 200) return special[kind % 10];
        std::int32_t value = 0;
        for (int i = 0; i < 4; ++i) value = std::int32_t(std::uint32_t(value) << 8 | Next());
        return value;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// The time-text rule the plain way: spaces skipped, then "$" and hex digits (leading zeros free,
// at most eight more) or a sign and decimal digits within +-2147483647; nothing else.
inline std::string CheckTimeText(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool ok = false;
    std::int64_t value = 0;
    if (i < text.size() && text[i] == '$') {
        std::string digits = text.substr(i + 1);
        ok = !digits.empty() && digits.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
        const std::size_t first = digits.find_first_not_of('0');
        const std::string significant = first == std::string::npos ? "" : digits.substr(first);
        ok = ok && significant.size() <= 8;
        if (ok) value = std::int32_t(std::uint32_t(significant.empty() ? 0 : std::stoul(significant, nullptr, 16)));
    } else {
        bool negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
        const std::string digits = text.substr(i);
        ok = !digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos;
        const std::size_t first = digits.find_first_not_of('0');
        const std::string significant = first == std::string::npos ? "0" : digits.substr(first);
        ok = ok && significant.size() <= 10 && std::stoll(significant) <= 2147483647;
        if (ok) value = negative ? -std::stoll(significant) : std::stoll(significant);
    }
    const TimeTextResult result = ConvertTimeText(text);
    if (ok != result.Ok()) return "'" + text + "' is " + (ok ? "refused" : "accepted");
    if (ok && result.Value != value) return "'" + text + "' gives " + std::to_string(result.Value);
    if (!ok && result.Error != "'" + text + "' is not a valid integer value") return "wrong refusal: " + result.Error;
    return {};
}

// A list on screen kept by the notifications alone.
struct Mirror : EntryListView {
    const EntryList& list;
    std::vector<std::string> captions;
    std::vector<bool> flags;
    explicit Mirror(const EntryList& l) : list(l) {}
    void EntryAppended(int i) override {
        captions.insert(captions.begin() + i, list.CaptionAt(i));
        flags.insert(flags.begin() + i, list.IsSelected(i));
    }
    void EntryDeleted(int i) override {
        captions.erase(captions.begin() + i);
        flags.erase(flags.begin() + i);
    }
    void EntriesExchanged(int i, int j) override { std::swap(captions[std::size_t(i)], captions[std::size_t(j)]); }
    void EntriesCleared() override { captions.clear(), flags.clear(); }
    void EntriesChanged(int first, int last) override {
        for (int i = first; i <= last; ++i) captions[std::size_t(i)] = list.CaptionAt(i);
    }
    void SelectionChanged(int i) override { flags[std::size_t(i)] = list.IsSelected(i); }
};

// Random operations on a list against a plain model of captions, persons, flags and the current entry.
inline std::string CheckEntryList(const std::uint8_t* data, std::size_t size) {
    Bytes in(data, size);
    const bool single = in.Next() % 2;
    EntryList list(single ? EntryList::Selection::Single : EntryList::Selection::Multi);
    Mirror mirror(list);
    list.SetView(&mirror);
    static TOsoba people[8];
    for (int k = 0; k < 8; ++k) people[k].Time = k % 4 - 1;  // ties, 0 and below
    struct Model {
        std::string caption;
        TOsoba* person;
        bool selected;
    };
    std::vector<Model> model;
    int appended = 0;
    while (!in.Empty()) {
        const std::uint8_t op = in.Next();
        const int n = int(model.size());
        const int i = n ? in.Next() % n : 0, j = n ? in.Next() % n : 0;
        switch (op % 8) {
        case 0: {
            const std::string caption = std::to_string(appended++);
            TOsoba* person = &people[appended % 8];
            list.Append(caption, person);
            model.push_back({caption, person, false});
            break;
        }
        case 1:
            if (n) list.DeleteAt(i), model.erase(model.begin() + i);
            break;
        case 2:
            if (n) {
                list.Exchange(i, j);
                std::swap(model[std::size_t(i)].caption, model[std::size_t(j)].caption);
                std::swap(model[std::size_t(i)].person, model[std::size_t(j)].person);
                model[std::size_t(i)].selected = model[std::size_t(j)].selected = false;
            }
            break;
        case 3:
            list.Clear();
            model.clear();
            break;
        case 4:
            if (n) {
                const bool flag = op & 0x80;
                list.SetSelected(i, flag);
                if (single && flag)
                    for (Model& m : model) m.selected = false;
                model[std::size_t(i)].selected = flag;
            }
            break;
        case 5: {
            std::vector<bool> flags(static_cast<std::size_t>(n));
            for (int k = 0; k < n; ++k) flags[std::size_t(k)] = single ? (k == i && (op & 0x80)) : bool(in.Next() & 1);
            list.ApplySelection(flags);
            for (int k = 0; k < n; ++k) model[std::size_t(k)].selected = flags[std::size_t(k)];
            break;
        }
        case 6:
            // The plain selection sort: at each place the first of the smallest times from there on.
            list.SortByTime();
            for (int k = 0; k < n; ++k) {
                int best = k;
                for (int m = k; m < n; ++m)
                    if (model[std::size_t(m)].person->Time < model[std::size_t(best)].person->Time) best = m;
                std::swap(model[std::size_t(k)], model[std::size_t(best)]);
            }
            for (Model& m : model) m.selected = false;
            break;
        default:  // reads only
            if (n) {
                int first = i;
                while (first > 0 && model[std::size_t(first - 1)].person->Time == model[std::size_t(i)].person->Time) --first;
                if (list.FirstOfTime(i) != first) return "first of the time at " + std::to_string(i);
            }
            break;
        }
        if (list.Count() != int(model.size())) return "count " + std::to_string(list.Count());
        int current = -1;
        for (int k = 0; k < list.Count(); ++k) {
            const Model& m = model[std::size_t(k)];
            if (list.CaptionAt(k) != m.caption || list.PersonAt(k) != m.person) return "entry " + std::to_string(k);
            if (list.IsSelected(k) != m.selected) return "flag of entry " + std::to_string(k);
            if (m.selected) current = k;
            if (mirror.captions[std::size_t(k)] != m.caption || mirror.flags[std::size_t(k)] != m.selected)
                return "the view missed a change of entry " + std::to_string(k);
        }
        if (mirror.captions.size() != model.size()) return "the view's count";
        if (single && list.CurrentIndex() != current) return "current entry " + std::to_string(list.CurrentIndex());
    }
    list.SetView(nullptr);
    return {};
}

inline std::string Differs(const TRun& run, const test::RecordingWindow& window, const Run& plain, const std::vector<TOsoba*>& order) {
    auto same = [&](const EntryList& list, const std::vector<Entry>& entries, const char* name) -> std::string {
        if (list.Count() != int(entries.size())) return std::string(name) + ": " + std::to_string(list.Count()) + " entries";
        for (int i = 0; i < list.Count(); ++i) {
            const Entry& e = entries[std::size_t(i)];
            if (list.PersonAt(i) != order[std::size_t(e.person)]) return std::string(name) + ": person at " + std::to_string(i);
            if (list.CaptionAt(i) != Run::Caption(plain.persons[std::size_t(e.person)]))
                return std::string(name) + ": caption at " + std::to_string(i);
            if (list.IsSelected(i) != e.selected) return std::string(name) + ": flag at " + std::to_string(i);
        }
        return {};
    };
    for (auto d : {same(run.StartList(), plain.start, "start list"), same(run.FarList(), plain.far, "far list"),
                   same(run.GroupList(), plain.group, "group list")})
        if (!d.empty()) return d;
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i]->Side != plain.persons[i].side) return "side of person " + std::to_string(i);
    if (run.TotalTime() != plain.total) return "total " + std::to_string(run.TotalTime());
    if (int(run.Phase()) != plain.phase) return "phase " + std::to_string(int(run.Phase()));
    if (window.timeText != plain.timeText || window.statusText != plain.statusText || window.labelTime != plain.labelTime)
        return "texts: " + window.timeText + " | " + window.statusText + " | " + window.labelTime;
    if (window.groupLeft != plain.groupLeft) return "frame at " + std::to_string(window.groupLeft);
    if ((window.bevel == PanelBevel::Raised) != plain.raised) return "indicator";
    if (window.completions != plain.completions) return "completion box";
    if (window.timerEnabled != plain.timerOn) return "timer";
    return {};
}

// A roster and the user's doings through whole runs: ticks, selections in any of the three lists,
// and new runs started in the middle; after every tick the program's run and the plain one agree.
// Rosters have up to largest persons (two bytes give the number beyond 8).
inline std::string CheckRunOfUpTo(int largest, const std::uint8_t* data, std::size_t size) {
    Bytes in(data, size);
    const std::uint8_t head = in.Next();
    int n = head % 9;
    if (largest > 8) {
        const unsigned low = in.Next();
        n = int((low | unsigned(in.Next()) << 8) % unsigned(largest + 1));
    }
    TRoster roster;
    std::vector<Person> people;
    // Half the large rosters have only times above 0, as most rosters do, with many ties.
    const bool positive = largest > 8 && head & 0x40;
    // A quarter have times from -5 to 5, 0 among them.
    const bool small = largest > 8 && !positive && head & 0x20;
    for (int i = 0; i < n; ++i) {
        std::int32_t time = in.NextTime();
        if (positive) time = 1 + int(std::uint32_t(time) % 40);
        if (small) time = int(std::uint32_t(time) % 11) - 5;
        roster.AddPerson(std::to_string(i), time);
        people.insert(people.begin(), Person{time, std::to_string(i)});
    }
    std::vector<TOsoba*> order;
    for (TOsoba* p = roster.RosterHead().get(); p; p = p->Next.get()) order.push_back(p);
    test::RecordingWindow window;
    TRun run(window);
    Run plain;
    bool fast = head & 0x80;
    run.StartRun(roster.RosterHead(), fast);
    plain.Start(people, fast);
    auto tick = [&]() -> std::string {
        if (!window.timerEnabled) return {};
        run.MoveWithGroup();
        plain.Tick();
        return Differs(run, window, plain, order);
    };
    while (!in.Empty()) {
        const std::uint8_t op = in.Next();
        if (op % 4 < 2) {
            for (int t = 0; t <= op >> 2; ++t)
                if (auto d = tick(); !d.empty()) return d;
        } else if (op % 4 == 2) {
            const int which = (op >> 2) % 3;
            EntryList& list = run.List(RunListId(which));
            std::vector<Entry>& entries = which == 0 ? plain.start : which == 1 ? plain.far : plain.group;
            const std::vector<bool> flags = test::UserSelection(list, [&] { return in.Next(); });
            list.ApplySelection(flags);
            Run::Select(entries, flags);
            if (auto d = Differs(run, window, plain, order); !d.empty()) return "after a selection: " + d;
        } else {
            fast = op & 0x80;
            run.StartRun(roster.RosterHead(), fast);
            plain.Start(plain.persons, fast);
        }
    }
    // Left alone, the run comes to its end.
    return test::TickToEnd(run, window, tick);
}

inline std::string CheckRun(const std::uint8_t* data, std::size_t size) { return CheckRunOfUpTo(8, data, size); }
inline std::string CheckLargeRun(const std::uint8_t* data, std::size_t size) { return CheckRunOfUpTo(300, data, size); }

inline std::string RatingsText(const std::vector<ShownRating>& shown, int chosen, int leftOut) {
    std::string text;
    for (std::size_t k = 0; k < shown.size(); ++k)
        text += std::to_string(shown[k].first) + ":" + Decimal(shown[k].estimate) + (int(k) == chosen ? "* " : " ");
    return text + "+" + std::to_string(leftOut);
}

// A whole run at the planner's level, with the lists the program keeps from step to step: the
// planner's pair goes behind the tunnel and the fastest there comes back, unless pick (when it
// gives a number other than 0) says which others go and come. At every planning step the
// ratings, the pair taken and the selection equal the plain planner's on the same persons.
inline std::string CheckPlanningOf(const std::vector<std::int32_t>& times, const std::function<unsigned()>& pick) {
    std::vector<TOsoba> persons(times.size());
    EntryList start(EntryList::Selection::Multi), far(EntryList::Selection::Multi);
    for (std::size_t i = 0; i < times.size(); ++i) {
        persons[i].Time = times[i];
        start.Append(std::to_string(i), &persons[i]);
    }
    auto number = [&](const EntryList& list, int i) { return int(list.PersonAt(i) - persons.data()); };
    for (int step = 0; start.Count() > 0; ++step) {
        const std::optional<std::int32_t> fastest = far.SmallestTime();
        const PlanRatings ratings = PlanForward(start, fastest ? *fastest : std::numeric_limits<std::int64_t>::max());
        Run plain;
        for (std::size_t i = 0; i < times.size(); ++i) plain.persons.push_back({times[i], std::to_string(i), Behind});
        for (int i = 0; i < start.Count(); ++i) {
            plain.persons[std::size_t(number(start, i))].side = Before;
            plain.start.push_back({number(start, i)});
        }
        plain.Plan();
        const std::string at = "step " + std::to_string(step) + ": ";
        for (int i = 0; i < start.Count(); ++i) {
            if (number(start, i) != plain.start[std::size_t(i)].person) return at + "sorted list at " + std::to_string(i);
            if (start.IsSelected(i) != plain.start[std::size_t(i)].selected) return at + "flag at " + std::to_string(i);
        }
        const ShownRatings expected = Shown(plain.estimates, plain.taken);
        std::vector<ShownRating> shown;
        for (const PairRating& rated : ratings.Shown) shown.push_back({rated.First, rated.Estimate});
        const std::string got = RatingsText(shown, ratings.Chosen, ratings.LeftOut),
                          wanted = RatingsText(expected.shown, expected.chosen, expected.leftOut);
        if (got != wanted) return at + "ratings " + got + " instead of " + wanted;
        // Who goes: the selection, or two that pick names.
        std::vector<int> going;
        const unsigned other = start.Count() > 1 ? pick() : 0;
        if (other != 0) {
            const int a = int(other % unsigned(start.Count() - 1));
            going = {a, a + 1 + int(other / 256 % unsigned(start.Count() - 1 - a))};
        } else {
            for (int i = start.NextSelected(0); i >= 0; i = start.NextSelected(i + 1)) going.push_back(i);
        }
        for (int i : going) far.Append(start.CaptionAt(i), start.PersonAt(i));
        for (auto i = going.rbegin(); i != going.rend(); ++i) start.DeleteAt(*i);
        if (start.Count() == 0) break;
        far.SortByTime();
        const unsigned back = pick();
        const int returner = back != 0 ? int(back % unsigned(far.Count())) : 0;
        start.Append(far.CaptionAt(returner), far.PersonAt(returner));
        far.DeleteAt(returner);
    }
    return {};
}

// The same from bytes: the kind of times, the number of persons, their times, then the picks.
inline std::string CheckPlanning(const std::uint8_t* data, std::size_t size) {
    Bytes in(data, size);
    const std::uint8_t kind = in.Next();
    const unsigned low = in.Next();
    const int n = int((low | unsigned(in.Next()) << 8) % (kind & 0x40 ? 61 : 16));  // most rosters small
    std::vector<std::int32_t> times;
    for (int i = 0; i < n; ++i) {
        const std::int32_t time = in.NextTime();
        // Times from -5 to 5, from -1 to 1, or as they come.
        times.push_back(kind % 3 == 0 ? std::int32_t(std::uint32_t(time) % 11) - 5
                        : kind % 3 == 1 ? std::int32_t(std::uint32_t(time) % 3) - 1
                                        : time);
    }
    // Some runs follow the planner throughout; the others let the user pick now and then.
    const bool picks = kind & 0x80;
    return CheckPlanningOf(times, [&]() -> unsigned {
        if (!picks || in.Next() % 4 != 0) return 0;
        return unsigned(in.Next()) | unsigned(in.Next()) << 8 | 1u;
    });
}

// The task's address the plain way: each byte of a text kept or written as %XX, as
// encodeURIComponent does, and a fragment read back entry by entry. A task of persons with any
// names and times comes back from its own fragment exactly (a name that is not UTF-8, which no
// field gives, comes back as its encoded text), and any fragment at all reads without a fault into
// texts that the same encoding brings back again.
inline std::string PlainEncoded(std::string_view text) {
    static const std::string kept = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.!~*'()";
    std::string out;
    for (const char c : text) {
        if (kept.find(c) != std::string::npos) {
            out += c;
        } else {
            char escape[4];
            std::snprintf(escape, sizeof escape, "%%%02X", unsigned(static_cast<unsigned char>(c)));
            out += escape;
        }
    }
    return out;
}

inline std::string CheckTaskAddress(const std::uint8_t* data, std::size_t size) {
    Bytes in(data, size);
    // The first half of the bytes makes a task, the rest is read as a fragment of its own.
    const std::size_t half = size / 2;
    EntryList task(EntryList::Selection::Single);
    std::vector<std::unique_ptr<TOsoba>> people;
    std::string expected;
    for (std::size_t used = 0; used < half;) {
        auto person = std::make_unique<TOsoba>();
        const std::size_t length = in.Next() % 12;
        for (std::size_t k = 0; k < length; ++k) person->Name += char(in.Next());
        person->Time = in.NextTime();
        used += 1 + length + 5;
        expected += (expected.empty() ? "#osoby=" : ",") + PlainEncoded(person->Name) + ":" + PlainEncoded(DecimalText(person->Time));
        task.Append(person->Name, person.get());
        people.push_back(std::move(person));
    }
    const std::string fragment = TaskFragment(task);
    if (fragment != expected) return "task written as '" + fragment + "', not '" + expected + "'";
    const auto back = TaskOfFragment(fragment);
    if (back.size() != people.size()) return "'" + fragment + "' reads back as " + std::to_string(back.size()) + " persons";
    for (std::size_t i = 0; i < people.size(); ++i) {
        const std::string& name = people[i]->Name;
        const std::string nameBack = IsUtf8(name) ? name : PlainEncoded(name);
        if (back[i].first != nameBack || back[i].second != DecimalText(people[i]->Time))
            return "person " + std::to_string(i) + " of '" + fragment + "' reads back as '" + back[i].first + "':'" + back[i].second + "'";
    }

    std::string rest;
    while (!in.Empty()) rest += char(in.Next());
    const std::string any = "#osoby=" + rest;
    for (const auto& [name, time] : TaskOfFragment(any)) {
        if (!IsUtf8(name) || !IsUtf8(time)) continue;  // a text taken as it stands
        const auto again = TaskOfFragment("#osoby=" + PlainEncoded(name) + ":" + PlainEncoded(time));
        if (again.size() != 1 || again[0].first != name || again[0].second != time)
            return "'" + name + "':'" + time + "' of '" + any + "' does not come back";
    }
    if (const auto inner = FragmentOfTaskText(rest); inner && !inner->empty() && rest.find(*inner) == std::string::npos)
        return "the fragment of '" + rest + "' is not a part of it";
    return {};
}

}  // namespace zur::reference
