// The ordered list of persons that a list on screen shows, with its selection, and the view
// interface through which a window follows every change entry by entry.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Assert.h"
#include "core/TimeRuns.h"
#include "core/Person.h"

namespace zur {

// One entry: its caption and the person it shows. The entry does not own the person.
struct PersonEntry {
    std::string Caption;
    TOsoba* Person = nullptr;
    bool Selected = false;
};

// Told of each change right after the list has made it. Selection changes are reported only
// for entries whose flag really changed.
class EntryListView {
public:
    virtual void EntryAppended(int index) = 0;
    // The entries first to last were appended at once.
    virtual void EntriesAppended(int first, int last) {
        for (int i = first; i <= last; ++i) EntryAppended(i);
    }
    virtual void EntryDeleted(int index) = 0;
    virtual void EntriesExchanged(int i, int j) = 0;  // captions of i and j swapped
    virtual void EntriesCleared() = 0;
    virtual void SelectionChanged(int index) = 0;
    // The entries of the rows first to last changed at once, by a sort: first and last hold
    // others, the rows between may, every row outside keeps its entry, and the rows stay as many.
    // A view that shows only some rows needs to read the captions of only those in that range.
    virtual void EntriesChanged(int first, int last) = 0;
    // The flags of the rows first to last may have changed at once.
    virtual void SelectionsChanged(int first, int last) {
        for (int i = first; i <= last; ++i) SelectionChanged(i);
    }

protected:
    ~EntryListView() = default;
};

// A multi-select list carries a selected flag per entry; a single-select list has at most one
// selected entry, its current one. A list sorts only when told to. Indexes run from 0 to Count() - 1.
class EntryList {
public:
    enum class Selection { Single, Multi };

    explicit EntryList(Selection selection) : selection_(selection) {}
    EntryList(const EntryList&) = delete;
    EntryList& operator=(const EntryList&) = delete;

    int Count() const { return runs_.Count() + static_cast<int>(tail_.size()); }
    const std::string& CaptionAt(int i) const { return EntryAt(i).Caption; }
    TOsoba* PersonAt(int i) const { return EntryAt(i).Person; }
    bool IsSelected(int i) const { return EntryAt(i).Selected; }
    std::int32_t TimeAt(int i) const {
        ZUR_ASSERT(i >= 0 && i < Count());
        return i < runs_.Count() ? runs_.TimeAt(i) : tail_[std::size_t(i - runs_.Count())].Time;
    }
    Selection SelectionKind() const { return selection_; }
    // The sum of all entries' times, and the smallest of them (none in an empty list).
    std::int64_t TimeSum() const { return timeSum_; }
    std::optional<std::int32_t> SmallestTime() const;
    // The first of the neighbouring entries before and at index i that have its time.
    int FirstOfTime(int i) const;
    // The sorted beginning of the list: after SortByTime, every entry's place.
    const TimeRuns& SortedRuns() const { return runs_; }
    // The first selected entry from index from on, or -1 when there is none.
    int NextSelected(int from) const;

    // The new entry starts unselected; the current entry stays current.
    void Append(std::string caption, TOsoba* person);
    // Appends entries in their order, as Append does, and reports them as one change.
    void AppendAll(std::vector<PersonEntry> entries);
    // The entries behind move up and keep their flags; deleting the current entry leaves none.
    void DeleteAt(int i);
    // Swaps caption and person; both entries end unselected, also when i equals j.
    void Exchange(int i, int j);
    void Clear();
    // In a single-select list, selecting an entry makes it the current one.
    void SetSelected(int i, bool flag);
    // Selects the entries first to last (one of them in a single-select list) and reports the
    // range as one change.
    void SelectRange(int first, int last);
    // The current entry of a single-select list, or -1 when there is none.
    int CurrentIndex() const { return current_; }
    // Takes the flags of every entry as a list on screen now shows them (one per entry; at most
    // one set in a single-select list) and applies, and reports, only those that differ.
    void ApplySelection(const std::vector<bool>& flags);
    // Told of every selection that ApplySelection took from the user, after it has been applied.
    void SetUserSelectionHook(std::function<void(const std::vector<bool>&)> hook) { userSelectionHook_ = std::move(hook); }
    // Puts the entries of other in place of this list's own, flags included, and reports it.
    void ReplaceWith(const EntryList& other);
    // Puts entry order[i - first] at place i for every place from first on (the places from
    // first on are permuted, those before stay), with every entry unselected afterwards, as a sort
    // by exchanges leaves them. Views hear of the range of rows that moved and the range of flags
    // that were set, once each.
    void Rearrange(int first, const std::vector<int>& order);
    // Sorts ascending by time as a selection sort through Exchange does: at each place in turn
    // the first of the smallest times from there on is exchanged in, so equal times may change
    // their order, and no entry stays selected. Views hear of it as Rearrange tells.
    void SortByTime();

    // At most one view at a time; nullptr detaches it. A new view first hears of every entry the
    // list holds, and of each one's flag that is set, as if they had just come.
    void SetView(EntryListView* view);

private:
    // The place of index i: its entry's time, kept beside it for the sorts (a person's time never
    // changes), and the entry's number in entries_. Sorts move places and leave the entries where
    // they are. An index outside the list stops the program.
    TimedEntry PlaceAt(int i) const {
        ZUR_ASSERT(i >= 0 && i < Count());
        return i < runs_.Count() ? runs_.At(i) : tail_[std::size_t(i - runs_.Count())];
    }
    PersonEntry& EntryAt(int i) { return entries_[PlaceAt(i).Entry]; }
    const PersonEntry& EntryAt(int i) const { return entries_[PlaceAt(i).Entry]; }
    void AppendQuietly(std::string caption, TOsoba* person);
    // Sets one flag and tells whether it changed; reports the change unless report is false.
    bool SetFlag(int i, bool flag, bool report = true);
    // Clears every flag unreported and gives the range of the entries that had one set.
    std::pair<int, int> ClearFlagsQuietly();
    void Report(ChangedRows moved, int firstSelected, int lastSelected);
    std::vector<TimedEntry> AllPlaces() const;  // in list order
    // Puts every place into tail_, for the operations that may leave the list unsorted.
    void Unsort();

    Selection selection_;
    // The list is its sorted beginning, as runs of equal times, and the places after it in
    // their order: those that came since the last sort, or every place after an operation that
    // may leave the list unsorted.
    TimeRuns runs_;
    std::vector<TimedEntry> tail_;
    std::vector<PersonEntry> entries_;  // the entries of the places, and unused ones
    std::vector<std::uint32_t> unused_;   // the numbers of the unused entries
    int current_ = -1;  // single-select lists only
    int selectedCount_ = 0;
    // Every selected entry lies in selectedFirst_..selectedLast_ while any is selected, so that
    // finding and clearing them does not walk the whole list.
    int selectedFirst_ = 0, selectedLast_ = -1;
    std::int64_t timeSum_ = 0;
    EntryListView* view_ = nullptr;
    std::function<void(const std::vector<bool>&)> userSelectionHook_;
};

}  // namespace zur
