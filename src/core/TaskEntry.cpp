// Roster operations, the time-text rule and the rules of the task entry window's controls.
#include "core/TaskEntry.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace zur {

TRoster::~TRoster() {
    // Unlink one by one, so that a long roster does not release itself by deep recursion.
    while (head_) head_ = std::exchange(head_->Next, nullptr);
}

TOsoba& TRoster::AddPerson(std::string name, std::int32_t time) {
    auto person = std::make_shared<TOsoba>();
    person->Time = time;
    person->Name = std::move(name);
    person->Next = std::move(head_);
    head_ = std::move(person);
    return *head_;
}

void TRoster::RemovePerson(const TOsoba* person) {
    if (!head_ || !person) return;
    if (head_.get() == person) {
        head_ = std::exchange(head_->Next, nullptr);
        return;
    }
    for (TOsoba* p = head_.get(); p->Next; p = p->Next.get()) {
        if (p->Next.get() == person) {
            p->Next = std::exchange(p->Next->Next, nullptr);
            return;
        }
    }
}

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<std::int32_t> ReadHex(std::string_view digits) {
    if (digits.empty()) return std::nullopt;
    std::uint32_t pattern = 0;
    int significant = 0;
    for (char c : digits) {
        int d = HexDigit(c);
        if (d < 0) return std::nullopt;
        if (significant > 0 || d != 0) ++significant;
        if (significant > 8) return std::nullopt;
        pattern = (pattern << 4) | static_cast<std::uint32_t>(d);
    }
    return static_cast<std::int32_t>(pattern);  // two's complement since C++20
}

std::optional<std::int32_t> ReadDecimal(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    constexpr std::int64_t limit = 2147483647;  // also for negative values: -2147483648 is refused
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > limit) return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace

TimeTextResult ConvertTimeText(std::string_view text) {
    std::string_view rest = text;
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    std::optional<std::int32_t> value =
        !rest.empty() && rest.front() == '$' ? ReadHex(rest.substr(1)) : ReadDecimal(rest);
    if (value) return {*value, {}};
    std::string error = "'";
    error += text;
    error += "' is not a valid integer value";
    return {0, std::move(error)};
}

std::string OneLineName(std::string_view typed) {
    // Tabs and line breaks; those beyond ASCII in UTF-8: U+0085 (next line), U+2028 and U+2029 (line
    // and paragraph separators). CR LF stands before CR, so that it is one break.
    static constexpr std::string_view breaks[] = {"\r\n", "\r", "\n", "\t", "\v", "\f",
                                                  "\xC2\x85", "\xE2\x80\xA8", "\xE2\x80\xA9"};
    std::string name;
    name.reserve(typed.size());
    while (!typed.empty()) {
        const auto found = std::find_if(std::begin(breaks), std::end(breaks),
                                        [&](std::string_view b) { return typed.starts_with(b); });
        const bool isBreak = found != std::end(breaks);
        name += isBreak ? ' ' : typed.front();
        typed.remove_prefix(isBreak ? found->size() : 1);
    }
    return name;
}

void TTaskEntry::AddTypedPerson(std::string_view name, std::string_view timeText) {
    TimeTextResult time = ConvertTimeText(timeText);
    if (!time.Ok()) throw std::runtime_error(time.Error);
    TOsoba& person = Roster.AddPerson(OneLineName(name), time.Value);
    Entries.Append(PersonCaption(person), &person);
}

void TTaskEntry::RemoveCurrentPerson() {
    if (const int current = Entries.CurrentIndex(); current >= 0) {
        TOsoba* person = Entries.PersonAt(current);
        Entries.DeleteAt(current);
        Roster.RemovePerson(person);
    }
    SetRemoveEnabled(false);
}

void TTaskEntry::ShowCurrentPerson() {
    const TOsoba* person = CurrentPerson();
    if (!person) return;
    if (view_) view_->ShowPerson(person->Name, DecimalText(person->Time));
    SetRemoveEnabled(true);
}

const TOsoba* TTaskEntry::CurrentPerson() const {
    const int current = Entries.CurrentIndex();
    return current < 0 ? nullptr : Entries.PersonAt(current);
}

}  // namespace zur
