// The roster of persons, the rule that reads a typed time, and the task entry that joins them
// with the list of persons on screen.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/EntryList.h"
#include "core/ZUR_definice.h"

namespace zur {

// The task as the entry window states it: five lines joined by CR LF.
inline constexpr std::string_view TaskText =
    "Zadaný počet osob má projít tunelem v nejkratší čase.\r\n"
    "K cestě je zapotřebí baterka, k dispozici je pouze jedna.\r\n"
    "Osoby mohou jít ve skupině, maximálně po dvou osobách.\r\n"
    "Každé osobě trvá průchod tunelem určitý daný čas.\r\n"
    "Skupina s baterkou se pohybuje tempem nejpomalejšího člena.";

// Persons linked newest first from RosterHead. The roster owns its records together with any run
// that was started from it, so removing a person never leaves a run with a dangling record.
class TRoster {
public:
    TRoster() = default;
    TRoster(const TRoster&) = delete;
    TRoster& operator=(const TRoster&) = delete;
    ~TRoster();

    // The newest person, or nullptr when the roster is empty.
    const std::shared_ptr<TOsoba>& RosterHead() const { return head_; }

    // The new person becomes RosterHead: the roster grows at the front.
    TOsoba& AddPerson(std::string name, std::int32_t time);
    // Unlinks the person; the record goes once no run refers to it any more.
    void RemovePerson(const TOsoba* person);

private:
    std::shared_ptr<TOsoba> head_;
};

// A typed time: the value, or the error text when the rule refuses the text.
struct TimeTextResult {
    std::int32_t Value = 0;
    std::string Error;  // "'<text>' is not a valid integer value"; empty when accepted
    bool Ok() const { return Error.empty(); }
};

// Leading spaces, then either decimal with an optional sign (-2147483647 to 2147483647) or "$"
// and at most eight significant hexadecimal digits read as a 32-bit two's-complement pattern;
// nothing may follow the last digit. Never throws.
TimeTextResult ConvertTimeText(std::string_view text);

// The roster and the list that shows it, oldest person at the top.
class TTaskEntry {
public:
    TRoster Roster;
    EntryList ListBox{EntryList::Selection::Single};

    // Adds a person from the typed texts and appends its entry; the current entry stays.
    // A refused time text changes nothing and comes back as the error text.
    std::optional<std::string> AddPerson(std::string_view name, std::string_view timeText);
    // Deletes the current entry and removes its person; nothing happens when none is current.
    void RemoveCurrent();
    // The person of the current entry, or nullptr.
    const TOsoba* CurrentPerson() const;
};

}  // namespace zur
