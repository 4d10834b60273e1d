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
