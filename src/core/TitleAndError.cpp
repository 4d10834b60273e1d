// The application title and the error display's text.
#include "core/TitleAndError.h"

namespace zur {

namespace {

bool Between(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

// Within a block where capitals and small letters alternate, the capital stands at even (or odd) places.
char32_t Paired(char32_t c, bool capitalIsEven) { return (c % 2 == 0) == capitalIsEven ? c + 1 : c; }

// The character that starts at text[i] and its length in bytes; a byte that starts no valid
// UTF-8 sequence stands for itself.
std::pair<char32_t, std::size_t> Decode(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    const std::size_t length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : lead >> 3 == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) return {lead, 1};
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if (byte(i + k) >> 6 != 0x2) return {lead, 1};
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    return {c, length};
}

void Encode(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

char32_t LowerCase(char32_t c) {
    if (Between(c, 'A', 'Z') || (Between(c, 0xC0, 0xDE) && c != 0xD7)) return c + 32;  // ASCII, Latin-1
    if (c == 0x130) return 'i';                                                       // İ
    if (c == 0x178) return 0xFF;                                                      // Ÿ
    if (Between(c, 0x100, 0x137) || Between(c, 0x14A, 0x177)) return Paired(c, true);  // Latin Extended-A
    if (Between(c, 0x139, 0x148) || Between(c, 0x179, 0x17E)) return Paired(c, false);
    if (Between(c, 0x200, 0x233) || Between(c, 0x1E00, 0x1E95) || Between(c, 0x1EA0, 0x1EFF))
        return Paired(c, true);  // Latin Extended-B and Additional
    if (c == 0x386) return 0x3AC;  // Greek
    if (Between(c, 0x388, 0x38A)) return c + 37;
    if (c == 0x38C) return 0x3CC;
    if (Between(c, 0x38E, 0x38F)) return c + 63;
    if (Between(c, 0x391, 0x3AB) && c != 0x3A2) return c + 32;
    if (Between(c, 0x400, 0x40F)) return c + 80;  // Cyrillic
    if (Between(c, 0x410, 0x42F)) return c + 32;
    if (Between(c, 0x460, 0x481) || Between(c, 0x48A, 0x4BF) || Between(c, 0x4D0, 0x52F)) return Paired(c, true);
    if (Between(c, 0x531, 0x556)) return c + 48;       // Armenian
    if (Between(c, 0xFF21, 0xFF3A)) return c + 32;     // full-width Latin
    return c;
}

std::string ApplicationTitle(std::string_view executablePath) {
    std::string_view name = executablePath;
    if (auto slash = name.find_last_of("/\\"); slash != std::string_view::npos) name.remove_prefix(slash + 1);
    name = name.substr(0, name.find('.'));
    std::string title;
    for (std::size_t i = 0; i < name.size();) {
        auto [c, length] = Decode(name, i);
        if (i > 0) c = LowerCase(c);  // the first character keeps its case
        if (c < 0x80 || length > 1)
            Encode(c, title);
        else
            title += name[i];  // a stray byte stays as it was
        i += length;
    }
    return title;
}

std::string ErrorDisplayText(std::string_view message) {
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
    return text;
}

}  // namespace zur
