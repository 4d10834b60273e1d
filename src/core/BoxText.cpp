// Lays out a box's text line by line against the front end's measure.
#include "core/BoxText.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace zur {

namespace {

constexpr std::string_view Ellipsis = "…";

bool ContinuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The bytes of the text's longest start, cut at a character's end, that is at most width wide; at
// least its first character's, which a line takes even where it is wider.
std::size_t FittingStart(std::string_view text, int width, const BoxMeasure& measure) {
    std::vector<std::size_t> ends;
    for (std::size_t i = 1; i <= text.size(); ++i)
        if (i == text.size() || !ContinuesCharacter(text[i])) ends.push_back(i);
    if (ends.empty()) return 0;
    std::size_t fit = 0, over = ends.size();  // ends[fit] fits, ends[over] does not (or is past the end)
    if (measure.BoxTextWidth(text.substr(0, ends.front())) > width) return ends.front();
    while (over - fit > 1) {
        const std::size_t middle = (fit + over) / 2;
        (measure.BoxTextWidth(text.substr(0, ends[middle])) <= width ? fit : over) = middle;
    }
    return ends[fit];
}

class Lines {
public:
    Lines(int width, std::size_t most, const BoxMeasure& measure) : width_(width), most_(most), measure_(measure) {}

    bool Full() const { return lines_.size() > most_; }

    // One paragraph: the words joined by their blanks while the line has room.
    void Paragraph(std::string_view text) {
        std::string line;
        for (std::size_t at = 0; at < text.size() && !Full();) {
            const std::size_t wordStart = std::min(text.find_first_not_of(' ', at), text.size());
            const std::size_t wordEnd = std::min(text.find(' ', wordStart), text.size());
            const std::string_view blanks = text.substr(at, wordStart - at), word = text.substr(wordStart, wordEnd - wordStart);
            at = wordEnd;
            std::string longer = line;
            longer.append(blanks).append(word);
            if (measure_.BoxTextWidth(longer) <= width_) {
                line = std::move(longer);
                continue;
            }
            if (!line.empty()) Add(std::exchange(line, {}));
            // A word wider than a line is broken where it stops fitting.
            for (std::string_view rest = word; !rest.empty() && !Full();) {
                const std::size_t count = FittingStart(rest, width_, measure_);
                if (count == rest.size()) {
                    line = std::string(rest);
                    break;
                }
                Add(std::string(rest.substr(0, count)));
                rest.remove_prefix(count);
            }
        }
        if (!Full()) Add(std::move(line));
    }

    // The lines joined; where there were more than fit, the last that fits ends in the ellipsis.
    std::string Text() {
        if (Full()) {
            lines_.resize(most_);
            std::string& last = lines_.back();
            while (!last.empty() && measure_.BoxTextWidth(last + std::string(Ellipsis)) > width_) {
                std::size_t cut = last.size() - 1;
                while (cut > 0 && ContinuesCharacter(last[cut])) --cut;
                last.resize(cut);
            }
            while (!last.empty() && last.back() == ' ') last.pop_back();
            last += Ellipsis;
        }
        std::string text;
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            if (i > 0) text += '\n';
            text += lines_[i];
        }
        return text;
    }

private:
    void Add(std::string line) { lines_.push_back(std::move(line)); }

    int width_;
    std::size_t most_;
    const BoxMeasure& measure_;
    std::vector<std::string> lines_;
};

}  // namespace

std::string FitBoxText(std::string_view text, const BoxMeasure& measure) {
    const BoxRoom room = measure.BoxRoomOnScreen();
    int width = std::max(1, room.ScreenWidth / 2);
    if (room.WrapWidth > 0) width = std::min(width, room.WrapWidth);
    const std::size_t most = std::size_t(std::max(1, room.ScreenHeight * 2 / 5 / std::max(1, room.LineHeight)));
    Lines lines(width, most, measure);
    for (std::size_t start = 0; start <= text.size() && !lines.Full();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.Paragraph(text.substr(start, end - start));
        start = end + 1;
    }
    return lines.Text();
}

}  // namespace zur
