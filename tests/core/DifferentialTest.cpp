// The core against its plain reference: random inputs, and every input kept from fuzzing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "../reference/Checks.h"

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
TEST(Differential, RunsAgreeWithThePlainRunTickByTick) { RandomInputs(reference::CheckRun, 3000, 80, 3); }
TEST(Differential, LargeRunsAgreeWithThePlainRunTickByTick) { RandomInputs(reference::CheckLargeRun, 16, 1500, 4); }

// Every input that fuzzing kept (its seeds and whatever it found) stays a case here.
TEST(Differential, FuzzCorporaReplay) {
    const std::pair<const char*, Check> targets[] = {
        {"time_text", reference::CheckTimeText}, {"entry_list", reference::CheckEntryList}, {"run", reference::CheckRun}};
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

}  // namespace
}  // namespace zur
