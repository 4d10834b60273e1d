// The task in the page's address, written and read as encodeURIComponent and decodeURIComponent
// would, byte by byte of the texts' UTF-8.
#include "core/TaskAddress.h"

#include <array>

#include "core/Person.h"

namespace zur {

bool IsUtf8(std::string_view text) {
    static constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > text.size()) return false;
        char32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next >> 6) != 2) return false;
            code = code << 6 | (next & 0x3Fu);
        }
        if (code < Least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

namespace {

constexpr std::string_view Prefix = "#osoby=";

// Every byte but a letter, a digit and the marks that encodeURIComponent leaves as they are.
void AppendEncoded(std::string& out, std::string_view text) {
    static constexpr auto Kept = [] {
        std::array<bool, 256> kept{};
        for (const char c : std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.!~*'()"))
            kept[static_cast<unsigned char>(c)] = true;
        return kept;
    }();
    static constexpr char Hex[] = "0123456789ABCDEF";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (Kept[c]) {
            out += ch;
        } else {
            const char escape[] = {'%', Hex[c >> 4], Hex[c & 15]};
            out.append(escape, 3);
        }
    }
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::string Decoded(std::string_view text) {
    if (text.find('%') == std::string_view::npos) return std::string(text);
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            bytes += text[i];
            continue;
        }
        const int high = i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
        const int low = high < 0 ? -1 : HexValue(text[i + 2]);
        if (low < 0) return std::string(text);
        bytes += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return IsUtf8(bytes) ? bytes : std::string(text);
}

}  // namespace

std::string TaskFragment(const EntryList& task) {
    std::string fragment;
    fragment.reserve(std::size_t(task.Count()) * 16);
    for (int i = 0; i < task.Count(); ++i) {
        const TOsoba& person = *task.PersonAt(i);
        fragment += i == 0 ? Prefix : ",";
        AppendEncoded(fragment, person.Name);
        fragment += ':';
        AppendEncoded(fragment, DecimalText(person.Time));
    }
    return fragment;
}

std::vector<std::pair<std::string, std::string>> TaskOfFragment(std::string_view fragment) {
    std::vector<std::pair<std::string, std::string>> persons;
    if (!fragment.starts_with(Prefix) || fragment.size() == Prefix.size()) return persons;
    fragment.remove_prefix(Prefix.size());
    for (;;) {
        const std::size_t comma = fragment.find(',');
        const std::string_view entry = fragment.substr(0, comma);
        const std::size_t colon = entry.rfind(':');
        if (colon == std::string_view::npos)
            persons.emplace_back(Decoded(entry), std::string());
        else
            persons.emplace_back(Decoded(entry.substr(0, colon)), Decoded(entry.substr(colon + 1)));
        if (comma == std::string_view::npos) return persons;
        fragment.remove_prefix(comma + 1);
    }
}

std::string TaskLink(std::string_view pageAddress, const EntryList& task) {
    pageAddress = pageAddress.substr(0, pageAddress.find('#'));
    std::string fragment = TaskFragment(task);
    if (fragment.empty() && pageAddress.empty()) fragment = Prefix;
    return std::string(pageAddress) + fragment;
}

std::optional<std::string_view> FragmentOfTaskText(std::string_view text) {
    if (text.starts_with('#')) return text;
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    const auto schemeCharacter = [&](char c) {
        return letter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
    };
    // A drive letter (C:/...) is a single letter; a scheme has two or more.
    std::size_t i = 0;
    while (i < text.size() && schemeCharacter(text[i])) ++i;
    if (i < 2 || !letter(text[0]) || !text.substr(i).starts_with("://")) return std::nullopt;
    const std::size_t hash = text.find('#');
    return hash == std::string_view::npos ? std::string_view() : text.substr(hash);
}

}  // namespace zur
