// The rule that reads a typed time: which texts it takes, their values, and its refusal's text.
#include <gtest/gtest.h>

#include <random>
#include <regex>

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

// The rule written the plain way, with patterns and wide arithmetic, to check the fast one against.
std::optional<std::int64_t> Oracle(const std::string& text) {
    static const std::regex decimal(R"( *([+-]?)([0-9]+))"), hex(R"( *\$0*([0-9A-Fa-f]{0,8}))"), zeros(R"( *\$0+)");
    std::smatch m;
    if (std::regex_match(text, m, decimal)) {
        std::string digits = m[2].str();
        digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
        if (digits.size() > 10) return std::nullopt;
        const std::int64_t value = std::stoll(digits);
        if (value > 2147483647) return std::nullopt;
        return m[1].str() == "-" ? -value : value;
    }
    if (std::regex_match(text, m, hex) && (!m[1].str().empty() || std::regex_match(text, zeros))) {
        const std::uint32_t pattern = m[1].str().empty() ? 0 : std::uint32_t(std::stoul(m[1].str(), nullptr, 16));
        return std::int32_t(pattern);
    }
    return std::nullopt;
}

TEST(TimeText, AgreesWithAPlainReadingOnRandomTexts) {
    std::mt19937 random(7);
    std::string alphabet = "0123456789abcdefABCDEF$+- \t\x80\xff";
    alphabet += '\0';
    int accepted = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string text(random() % 14, ' ');
        for (char& c : text) c = alphabet[random() % alphabet.size()];
        const TimeTextResult result = ConvertTimeText(text);
        const std::optional<std::int64_t> expected = Oracle(text);
        if (expected) {
            ++accepted;
            ASSERT_EQ(result.Error, "") << "'" << text << "'";
            ASSERT_EQ(result.Value, *expected) << "'" << text << "'";
        } else {
            ASSERT_EQ(result.Error, "'" + text + "' is not a valid integer value");
        }
    }
    EXPECT_GT(accepted, 100) << "the random texts must reach the accepting paths too";
}

}  // namespace
}  // namespace zur
