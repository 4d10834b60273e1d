// The core against its plain reference: random inputs, and every input kept from fuzzing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <cctype>
#include <random>

#include "../TestRun.h"
#include "../reference/Checks.h"
#include "core/TimeRuns.h"

namespace zur {
namespace {

using Check = std::string (*)(const std::uint8_t*, std::size_t);

void RandomInputs(Check check, int count, std::size_t longest, std::uint32_t seed) {
    std::mt19937 random(seed);
    for (int round = 0; round < count; ++round) {
        std::vector<std::uint8_t> input(random() % (longest + 1));
        for (std::uint8_t& b : input) b = std::uint8_t(random());
        const std::string difference = check(input.data(), input.size());
        ASSERT_EQ(difference, "") << "round " << round;
    }
}

TEST(Differential, TimeTextsAgreeWithThePlainRule) { RandomInputs(reference::CheckTimeText, 20000, 14, 1); }
TEST(Differential, EntryListsAgreeWithThePlainModel) { RandomInputs(reference::CheckEntryList, 5000, 200, 2); }
ZUR_SLOW_TEST(Differential, RunsAgreeWithThePlainRunTickByTick) { RandomInputs(reference::CheckRun, 3000, 80, 3); }
ZUR_SLOW_TEST(Differential, LargeRunsAgreeWithThePlainRunTickByTick) {
    RandomInputs(reference::CheckLargeRun, 16, 1500, 4);
}
TEST(Differential, PlanningAgreesWithThePlainPlannerAtEveryStep) { RandomInputs(reference::CheckPlanning, 8000, 160, 5); }
TEST(Differential, TaskAddressesAgreeWithThePlainEncoding) { RandomInputs(reference::CheckTaskAddress, 20000, 120, 6); }

// Every input that fuzzing kept (its seeds and whatever it found) stays a case here.
TEST(Differential, FuzzCorporaReplay) {
    const std::pair<const char*, Check> targets[] = {
        {"time_text", reference::CheckTimeText}, {"entry_list", reference::CheckEntryList}, {"run", reference::CheckRun},
        {"planning", reference::CheckPlanning}, {"task_address", reference::CheckTaskAddress}};
    int replayed = 0;
    for (const auto& [name, check] : targets) {
        const std::filesystem::path folder = std::filesystem::path(ZUR_FUZZ_CORPUS) / name;
        ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            std::ifstream in(file.path(), std::ios::binary);
            const std::vector<std::uint8_t> input{std::istreambuf_iterator<char>(in), {}};
            EXPECT_EQ(check(input.data(), input.size()), "") << file.path();
            ++replayed;
        }
    }
    EXPECT_GT(replayed, 0);
}

}  // namespace
}  // namespace zur

namespace zur {
namespace {

// The sort alone: random times with many ties, a sorted list with a few appended, and any list.
TEST(Differential, SortByTimeArrangesAsTheSelectionSortDoes) {
    std::mt19937 random(9);
    for (int round = 0; round < 3000; ++round) {
        const int n = int(random() % 40);
        const int spread = 1 + int(random() % 6);
        std::vector<std::int32_t> times(static_cast<std::size_t>(n));
        for (auto& t : times) t = std::int32_t(random() % spread) - 1;
        if (round % 2) std::sort(times.begin(), times.begin() + std::max(0, n - int(random() % 4)));
        std::vector<TOsoba> persons(times.size());
        EntryList list(EntryList::Selection::Multi);
        reference::Run plain;
        std::vector<reference::Entry> entries;
        for (std::size_t i = 0; i < times.size(); ++i) {
            persons[i].Time = times[i];
            list.Append(std::to_string(i), &persons[i]);
            plain.persons.push_back({times[i], std::to_string(i)});
            entries.push_back({int(i)});
        }
        list.SortByTime();
        plain.Sort(entries);
        for (int i = 0; i < n; ++i)
            ASSERT_EQ(list.CaptionAt(i), std::to_string(entries[std::size_t(i)].person)) << "round " << round << " place " << i;
    }
}


// The selection sort by exchanges, literally: at each place in turn the first of the smallest
// times from there on comes in by an exchange. A tournament tree over the places finds that one,
// so that lists of thousands can be sorted at every step.
template <class Entry, class TimeOf>
void LiteralSelectionSort(std::vector<Entry>& list, TimeOf timeOf) {
    const std::size_t n = list.size();
    std::size_t leaves = 1;
    while (leaves < n) leaves *= 2;
    std::vector<std::size_t> winner(2 * leaves, n);  // the first place of the smallest time below each node
    auto better = [&](std::size_t a, std::size_t b) {
        if (a == n) return b;
        if (b == n) return a;
        return timeOf(list[b]) < timeOf(list[a]) ? b : a;  // a stands first
    };
    auto update = [&](std::size_t place) {
        std::size_t node = leaves + place;
        winner[node] = place;
        for (node /= 2; node > 0; node /= 2) winner[node] = better(winner[2 * node], winner[2 * node + 1]);
    };
    for (std::size_t p = 0; p < n; ++p) update(p);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t best = winner[1];
        std::swap(list[i], list[best]);
        // Place i is done: it leaves the tournament, and place best holds another time now.
        winner[leaves + i] = n;
        for (std::size_t node = (leaves + i) / 2; node > 0; node /= 2) winner[node] = better(winner[2 * node], winner[2 * node + 1]);
        if (best != i) update(best);
    }
}

struct Literal {
    TOsoba* person;
    bool selected = false;
};

// The sort as the lists take it: no entry stays selected.
void SortModel(std::vector<Literal>& list) {
    LiteralSelectionSort(list, [](const Literal& e) { return e.person->Time; });
    for (Literal& e : list) e.selected = false;
}

// The traffic of a whole run between the two side lists of thousands of persons: the two fastest,
// the two slowest or any two that the user picked go over and are sorted in, the fastest or any
// one comes back and is sorted in, and the user changes the selections between the steps. After
// every step both lists agree with the literal sort, and so do their views.
struct Shape {
    const char* name;
    int persons;
    std::int32_t (*time)(std::mt19937& random, int i, int n);
};

const Shape shapes[] = {
    {"times 1 to 100", 2000, [](std::mt19937& r, int, int) { return std::int32_t(1 + r() % 100); }},
    {"times 1 to 1,000", 2000, [](std::mt19937& r, int, int) { return std::int32_t(1 + r() % 1000); }},
    {"every time different", 2000, [](std::mt19937&, int i, int n) { return std::int32_t((i * 7919) % n + 1); }},
    {"all times equal", 3000, [](std::mt19937&, int, int) { return std::int32_t(5); }},
    // Runs of one and of two entries mixed, where the entries that a sort of two newcomers moves
    // swap in many runs.
    {"times once or twice", 2000, [](std::mt19937& r, int i, int) { return std::int32_t(i / 3 * 2 + (r() % 3 == 0)); }},
    {"negative, zero and ties", 1000, [](std::mt19937& r, int, int) { return std::int32_t(r() % 7) - 3; }},
};

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

class LongRuns : public testing::TestWithParam<Shape> {};

ZUR_SLOW_TEST_P(LongRuns, AgreeWithTheLiteralSortAtEveryStep) {
    const Shape& shape = GetParam();
    std::mt19937 random(unsigned(shape.persons));
    std::vector<TOsoba> persons(std::size_t(shape.persons));
    for (int i = 0; i < shape.persons; ++i) persons[std::size_t(i)].Time = shape.time(random, i, shape.persons);
    EntryList start(EntryList::Selection::Multi), far(EntryList::Selection::Multi);
    reference::Mirror startView(start), farView(far);
    start.SetView(&startView);
    far.SetView(&farView);
    std::vector<std::string> captions;
    for (std::size_t i = 0; i < persons.size(); ++i) captions.push_back(std::to_string(i));
    auto caption = [&](const Literal& e) -> const std::string& { return captions[std::size_t(e.person - persons.data())]; };
    std::vector<Literal> startModel, farModel;
    for (TOsoba& p : persons) {
        start.Append(captions[std::size_t(&p - persons.data())], &p);
        startModel.push_back({&p});
    }
    auto agree = [&](const EntryList& list, const std::vector<Literal>& model, const reference::Mirror& view) {
        if (list.Count() != int(model.size()) || view.captions.size() != model.size()) return std::string("count");
        for (int i = 0; i < list.Count(); ++i) {
            const Literal& e = model[std::size_t(i)];
            if (list.PersonAt(i) != e.person || list.IsSelected(i) != e.selected) return "entry " + std::to_string(i);
            if (list.TimeAt(i) != e.person->Time || list.CaptionAt(i) != caption(e)) return "time or caption " + std::to_string(i);
            if (view.captions[std::size_t(i)] != caption(e) || view.flags[std::size_t(i)] != e.selected)
                return "the view at " + std::to_string(i);
        }
        return std::string();
    };
    // Moves the entries at these places (ascending) from one list to the end of the other.
    auto move = [&](EntryList& from, std::vector<Literal>& fromModel, EntryList& to, std::vector<Literal>& toModel,
                    std::vector<int> places) {
        for (int i : places) {
            to.Append(from.CaptionAt(i), from.PersonAt(i));
            toModel.push_back({fromModel[std::size_t(i)].person});
        }
        for (auto i = places.rbegin(); i != places.rend(); ++i) {
            from.DeleteAt(*i);
            fromModel.erase(fromModel.begin() + *i);
        }
    };
    auto userSelects = [&](EntryList& list, std::vector<Literal>& model) {
        std::vector<bool> flags(model.size());
        for (std::size_t k = 0; k < flags.size(); ++k) flags[k] = random() % 50 == 0;
        list.ApplySelection(flags);
        for (std::size_t k = 0; k < flags.size(); ++k) model[k].selected = flags[k];
    };
    start.SortByTime();
    SortModel(startModel);
    ASSERT_EQ(agree(start, startModel, startView), "");
    for (int step = 0; start.Count() > 1; ++step) {
        SCOPED_TRACE(step);
        if (random() % 4 == 0) userSelects(start, startModel);
        const int n = start.Count();
        const unsigned kind = random() % 8;
        const int a = kind < 4 ? 0 : kind < 7 ? n - 2 : int(random() % unsigned(n - 1));
        const int b = kind < 7 ? a + 1 : a + 1 + int(random() % unsigned(n - 1 - a));
        move(start, startModel, far, farModel, {a, b});
        far.SortByTime();
        SortModel(farModel);
        ASSERT_EQ(agree(far, farModel, farView), "") << "after a crossing";
        ASSERT_EQ(agree(start, startModel, startView), "") << "after a crossing";
        if (start.Count() == 0) break;
        if (random() % 4 == 0) userSelects(far, farModel);
        move(far, farModel, start, startModel, {random() % 3 == 0 ? int(random() % unsigned(far.Count())) : 0});
        start.SortByTime();
        SortModel(startModel);
        ASSERT_EQ(agree(start, startModel, startView), "") << "after a return";
        ASSERT_EQ(agree(far, farModel, farView), "") << "after a return";
    }
    start.SetView(nullptr);
    far.SetView(nullptr);
}

// What the planner asks of the sorted runs, against a walk over the sorted places: counts below
// and up to a time, the next run of two or more, and the gaps between neighbouring times.
std::string QueriesDiffer(const TimeRuns& runs, const std::vector<TimedEntry>& model, std::mt19937& random) {
    std::vector<std::int32_t> distinct;
    for (const TimedEntry& e : model)
        if (distinct.empty() || distinct.back() != e.Time) distinct.push_back(e.Time);
    const std::int32_t top = distinct.empty() ? 1 : distinct.back() + 2;
    for (int probe = 0; probe < 4; ++probe) {
        const std::int32_t time = std::int32_t(random() % unsigned(top + 2)) - 1;
        const auto below = std::count_if(model.begin(), model.end(), [&](const TimedEntry& e) { return e.Time < time; });
        const auto upTo = std::count_if(model.begin(), model.end(), [&](const TimedEntry& e) { return e.Time <= time; });
        if (runs.CountBelow(time) != below || runs.CountUpTo(time) != upTo) return "counts at " + std::to_string(time);
        std::optional<std::int32_t> longer;
        for (std::size_t k = 1; k < model.size() && !longer; ++k)
            if (model[k].Time > time && model[k].Time == model[k - 1].Time) longer = model[k].Time;
        if (runs.NextLong(time) != longer) return "next longer run above " + std::to_string(time);
        const std::int32_t low = std::int32_t(random() % unsigned(top + 2)) - 1;
        const std::int32_t high = low + std::int32_t(random() % unsigned(top + 2));
        std::int64_t widest = 0;
        std::vector<std::pair<std::int32_t, std::int64_t>> pairs;  // smaller time, gap
        for (std::size_t k = 1; k < distinct.size(); ++k)
            if (distinct[k - 1] >= low && distinct[k] <= high) {
                pairs.push_back({distinct[k - 1], std::int64_t(distinct[k]) - distinct[k - 1]});
                widest = std::max(widest, pairs.back().second);
            }
        if (runs.WidestGap(low, high) != widest) return "widest gap from " + std::to_string(low) + " to " + std::to_string(high);
        const std::int64_t width = 1 + std::int64_t(random() % unsigned(widest + 1));
        std::optional<std::int32_t> first, last;
        for (const auto& [faster, gap] : pairs)
            if (gap >= width) {
                if (!first) first = faster;
                last = faster;
            }
        if (runs.FirstGap(low, high, width) != first || runs.LastGap(low, high, width) != last)
            return "gaps of " + std::to_string(width) + " from " + std::to_string(low) + " to " + std::to_string(high);
    }
    return {};
}

// The sorted runs by themselves, sorting in one or two newcomers and losing entries anywhere, and
// read only now and then, so that what the runs owe piles up between the reads.
ZUR_SLOW_TEST(Differential, SortedRunsAgreeWithTheLiteralSortWhenReadNowAndThen) {
    std::mt19937 random(11);
    std::uint32_t next = 0;
    for (int round = 0; round < 1000; ++round) {
        const unsigned spread = 1 + unsigned(random() % (round % 3 == 0 ? 40 : 8)), twos = unsigned(random() % 4);
        std::vector<TimedEntry> model;
        TimeRuns runs;
        for (int step = 0; step < 200; ++step) {
            if (random() % 6 == 0 && !model.empty()) {
                const int i = int(random() % model.size());
                model.erase(model.begin() + i);
                runs.Erase(i);
            } else {
                std::vector<TimedEntry> all = model;
                const bool two = random() % 4 < twos;
                for (int k = 0; k <= int(two); ++k) all.push_back({std::int32_t(random() % spread), next++});
                const ChangedRows rows = two ? runs.SortInTwo(all[all.size() - 2], all.back()) : runs.SortInOne(all.back());
                model = all;
                LiteralSelectionSort(model, [](const TimedEntry& e) { return e.Time; });
                std::vector<int> changed;
                for (std::size_t k = 0; k < all.size(); ++k)
                    if (all[k].Entry != model[k].Entry) changed.push_back(int(k));
                // The first and the last row that hold another entry, or none.
                const std::pair<int, int> span = changed.empty() ? std::pair(0, -1) : std::pair(changed.front(), changed.back());
                ASSERT_EQ(std::pair(rows.First, rows.Last), span) << "round " << round << " step " << step;
            }
            ASSERT_EQ(runs.Count(), int(model.size()));
            if (random() % 5) continue;
            std::vector<TimedEntry> read;
            runs.AppendTo(read);
            for (std::size_t k = 0; k < model.size(); ++k) {
                ASSERT_EQ(read[k].Entry, model[k].Entry) << "round " << round << " step " << step << " place " << k;
                ASSERT_EQ(runs.At(int(k)).Entry, model[k].Entry);
                ASSERT_EQ(runs.TimeAt(int(k)), model[k].Time);
            }
            ASSERT_EQ(QueriesDiffer(runs, model, random), "") << "round " << round << " step " << step;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, LongRuns, testing::ValuesIn(shapes), [](const auto& test) {
    std::string name;
    for (const char* c = test.param.name; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
});

}  // namespace
}  // namespace zur
