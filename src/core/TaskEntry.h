// The roster of persons, the rule that reads a typed time, and the task entry that joins them
// with the list of persons on screen.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/EntryList.h"
#include "core/Person.h"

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

// What the task entry window shows of its state besides the list: the two fields and whether
// "Odebrat" can be clicked. The fields are told only of real changes; the button each time a rule
// decides its state, which the window keeps (the controller's, with every control's).
class TaskEntryView {
public:
    virtual void ShowPerson(const std::string& name, const std::string& time) = 0;  // name and time fields
    virtual void SetRemoveEnabled(bool enabled) = 0;

protected:
    ~TaskEntryView() = default;
};

// A name is one line, as a one-line field holds it: each tab and each line break (CR LF, CR, LF,
// vertical tab, form feed, U+0085, U+2028, U+2029) that a paste brought in becomes one blank, so
// that a caption never wraps or jumps to a tab stop and always shows its minutes. Nothing else
// of the name changes.
std::string OneLineName(std::string_view typed);

// The roster and the list that shows it, oldest person at the top, with the rules of the window's
// buttons and of a selection in its list.
class TTaskEntry {
public:
    TRoster Roster;
    EntryList Entries{EntryList::Selection::Single};  // what the window's list shows

    // At most one view; nullptr detaches it. The view shows the window's initial state when attached.
    void SetView(TaskEntryView* view) { view_ = view; }

    // Adds a person from the typed name and time text and appends its entry; the current entry
    // stays current. A refused time text changes nothing and is thrown as the error's message.
    void AddTypedPerson(std::string_view name, std::string_view timeText);
    // Deletes the current entry and removes its person, if an entry is current; in every case
    // "Odebrat" is disabled afterwards.
    void RemoveCurrentPerson();
    // The user made an entry current: its person fills the two fields and "Odebrat" is enabled.
    void ShowCurrentPerson();

    // The person of the current entry, or nullptr.
    const TOsoba* CurrentPerson() const;

private:
    void SetRemoveEnabled(bool enabled) {
        if (view_) view_->SetRemoveEnabled(enabled);
    }

    TaskEntryView* view_ = nullptr;
};

}  // namespace zur
