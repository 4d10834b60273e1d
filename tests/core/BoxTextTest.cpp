// A box's text laid out against a measure of one pixel to a character: lines at the blanks, long
// words broken at a character's end, and a text too long for the screen cut with an ellipsis.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/BoxText.h"

namespace zur {
namespace {

// One pixel to a character of UTF-8; the screen as the case gives it.
struct Measure final : BoxMeasure {
    BoxRoom room;
    explicit Measure(BoxRoom r) : room(r) {}
    int BoxTextWidth(std::string_view text) const override {
        return int(std::count_if(text.begin(), text.end(), [](char b) { return (static_cast<unsigned char>(b) & 0xC0) != 0x80; }));
    }
    BoxRoom BoxRoomOnScreen() const override { return room; }
};

std::string Repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

TEST(FitBoxText, BreaksAtBlanksAndInsideLongWordsAndCutsWhatTheScreenCannotHold) {
    // Lines of 8 characters, 4 of them on a screen of 100 pixels' height with lines of 10.
    const BoxRoom small{16, 100, 10};
    const struct {
        const char* name;
        BoxRoom room;
        std::string text, fitted;
    } cases[] = {
        {"empty", small, "", ""},
        {"a line that fits stays whole", small, "ab cd ef", "ab cd ef"},
        {"blanks stay as they stand", small, "a  b ", "a  b "},
        {"lines break at the blanks", small, "ab cd ef gh", "ab cd ef\ngh"},
        {"a word wider than a line is broken", small, "abcdefghij kl", "abcdefgh\nij kl"},
        {"line breaks stay", small, "ab\n\nabcdefghij", "ab\n\nabcdefgh\nij"},
        {"a character is never split", small, "žžžžžžžžžž", "žžžžžžžž\nžž"},
        {"the box's own wrap is narrower", {100, 100, 10, 4}, "ab cd ef", "ab\ncd\nef"},
        {"what does not fit ends in an ellipsis", small, Repeated("ab ", 20), "ab ab ab\nab ab ab\nab ab ab\nab ab a…"},
        {"as does a word without end", small, std::string(100, 'x'), "xxxxxxxx\nxxxxxxxx\nxxxxxxxx\nxxxxxxx…"},
        {"a text that just fits is not cut", small, "1\n2\n3\n4", "1\n2\n3\n4"},
        {"one line more is", small, "1\n2\n3\n4\n5", "1\n2\n3\n4…"},
    };
    for (const auto& c : cases) EXPECT_EQ(FitBoxText(c.text, Measure(c.room)), c.fitted) << c.name;
}

// However long the text, the box's lines stay as many as the screen has room for, and as wide.
TEST(FitBoxText, KeepsAnyTextWithinTheScreen) {
    const Measure measure({1280, 1024, 13});
    for (const std::string& text : {Repeated("ab ", 9000), std::string(27000, 'a'), Repeated("a\n", 5000)}) {
        const std::string fitted = FitBoxText(text, measure);
        std::size_t lines = 0;
        for (std::size_t start = 0; start <= fitted.size(); ++lines) {
            const std::size_t end = std::min(fitted.find('\n', start), fitted.size());
            EXPECT_LE(measure.BoxTextWidth(std::string_view(fitted).substr(start, end - start)), 640);
            start = end + 1;
        }
        EXPECT_LE(lines * 13, 1024u * 2 / 5);
        EXPECT_TRUE(fitted.ends_with("…"));
    }
}

}  // namespace
}  // namespace zur
