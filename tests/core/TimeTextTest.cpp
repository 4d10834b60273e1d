// The rule that reads a typed time: which texts it takes, their values, and its refusal's text.
#include <gtest/gtest.h>

#include <random>

#include "../reference/Checks.h"
#include "Fixtures.h"

namespace zur {
namespace {

struct TimeCase {
    const char* name;
    const char* text;
    bool accepted;
    std::int32_t value;
};

void PrintTo(const TimeCase& c, std::ostream* os) { *os << c.name << " '" << c.text << "'"; }

class TimeText : public testing::TestWithParam<TimeCase> {};

TEST_P(TimeText, FollowsTheRule) {
    const TimeCase& c = GetParam();
    const TimeTextResult result = ConvertTimeText(c.text);
    if (c.accepted) {
        EXPECT_EQ(result.Error, "");
        EXPECT_EQ(result.Value, c.value);
    } else {
        EXPECT_EQ(result.Error, std::string("'") + c.text + "' is not a valid integer value");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TimeText,
    testing::Values(
        TimeCase{"Plain", "10", true, 10}, TimeCase{"LeadingBlank", " 7", true, 7},
        TimeCase{"LeadingBlanks", "   7", true, 7}, TimeCase{"Plus", "+5", true, 5},
        TimeCase{"MinusZero", "-0", true, 0}, TimeCase{"Negative", "-12", true, -12},
        TimeCase{"LeadingZeros", "007", true, 7}, TimeCase{"Largest", "2147483647", true, 2147483647},
        TimeCase{"SmallestDecimal", "-2147483647", true, -2147483647},
        TimeCase{"LargestAfterManyZeros", "0000000000002147483647", true, 2147483647},
        TimeCase{"HexLower", "$a", true, 10}, TimeCase{"HexUpper", "$A", true, 10},
        TimeCase{"HexAllOnes", "$FFFFFFFF", true, -1}, TimeCase{"HexSignBit", "$80000000", true, INT32_MIN},
        TimeCase{"HexZerosDoNotCount", "$000000001F", true, 31},
        TimeCase{"HexAfterBlank", " $7fffffff", true, 2147483647},
        TimeCase{"Empty", "", false, 0}, TimeCase{"BlanksOnly", "   ", false, 0},
        TimeCase{"TrailingBlank", "7 ", false, 0}, TimeCase{"LeadingTab", "\t7", false, 0},
        TimeCase{"LonePlus", "+", false, 0}, TimeCase{"LoneMinus", "-", false, 0},
        TimeCase{"LoneDollar", "$", false, 0}, TimeCase{"SignedHex", "-$1", false, 0},
        TimeCase{"PlusHex", "+$1", false, 0}, TimeCase{"SmallestInteger", "-2147483648", false, 0},
        TimeCase{"BeyondLargest", "2147483648", false, 0}, TimeCase{"Huge", "99999999999999999999", false, 0},
        TimeCase{"NineHexDigits", "$100000000", false, 0}, TimeCase{"NotHex", "$G", false, 0},
        TimeCase{"Exponent", "1e3", false, 0}, TimeCase{"BlankAfterSign", "- 1", false, 0},
        TimeCase{"Comma", "1,5", false, 0}, TimeCase{"ArabicDigit", "٣", false, 0}),
    test::CaseName());

// Random texts of the characters that matter, against the plain reading of the rule.
TEST(TimeText, AgreesWithAPlainReadingOnRandomTexts) {
    std::mt19937 random(7);
    std::string alphabet = "0123456789abcdefABCDEF$+- \t\x80\xff";
    alphabet += '\0';
    int accepted = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string text(random() % 14, ' ');
        for (char& c : text) c = alphabet[random() % alphabet.size()];
        ASSERT_EQ(reference::CheckTimeText(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), "");
        accepted += ConvertTimeText(text).Ok();
    }
    EXPECT_GT(accepted, 100) << "the random texts must reach the accepting paths too";
}

}  // namespace
}  // namespace zur
